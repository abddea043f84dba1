// The settings file on Windows: where it lives, reading it whole, and replacing it whole. Paths
// are UTF-8 in the program and UTF-16 at the W functions, so a folder of any language works.
//
// The file is pindrel.ini beside pindrel.exe when that file exists, for a program carried on a
// stick with its settings; otherwise it is the user's, %APPDATA%\Pindrel\pindrel.ini.
//
// A replacement is written to a temporary file in the same folder (named after the process and
// thread, so two copies of the program never share one), flushed to the disk, and renamed over
// the old file in one step. A reader, another copy of the program or a power cut sees the old
// file or the new one, never a mix, and a failure leaves the old file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pindrel {

// The settings file's path; empty when Windows tells neither the program's folder nor the user's.
std::string SettingsPathOfProgram();

// The file's bytes, exactly as stored. None when it cannot be read, with `missing` set when that
// is because the file (or its folder) does not exist; also none for a file far larger than any
// settings file, which is no settings file.
std::optional<std::string> ReadWholeFile(std::string_view path, bool& missing);

// Replaces the file's content with `bytes`, making its folder (and the folders above) when
// missing. False, with the old file as it was and no temporary file left, when that fails: for
// one, when the file is read-only or another program holds it open without letting it go.
bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

}  // namespace pindrel
