# Run as `cmake -DSKIN_DIR=<ui/skin> -DOUTPUT=<file.cc> -P write_embedded_pictures.cmake`:
# writes a C++ source that holds every PNG file of SKIN_DIR as a byte array, found by file name
# through kPictureFiles. A picture of kPictureFiles without its file fails the build.

file(GLOB pictures RELATIVE "${SKIN_DIR}" "${SKIN_DIR}/*.png")
list(SORT pictures)

set(arrays "")
set(entries "")
set(index 0)
foreach(picture IN LISTS pictures)
  file(READ "${SKIN_DIR}/${picture}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char kFile${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${picture}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}.new" @ONLY CONTENT [=[
// Generated from the PNG files of ui/skin by write_embedded_pictures.cmake; do not edit.
#include <array>
#include <span>
#include <string_view>

#include "ui/skin/embedded_pictures.h"

namespace pindrel {
namespace {

@arrays@
struct EmbeddedFile {
  std::string_view fileName;
  std::span<const unsigned char> bytes;
};

constexpr std::array<EmbeddedFile, @index@> kEmbeddedFiles = {{
@entries@}};

constexpr std::span<const unsigned char> FileNamed(std::string_view fileName) {
  for (const EmbeddedFile& file : kEmbeddedFiles) {
    if (file.fileName == fileName) {
      return file.bytes;
    }
  }
  return {};
}

constexpr bool EveryPictureHasItsFile() {
  for (const PictureFile& file : kPictureFiles) {
    if (FileNamed(file.fileName).empty()) {
      return false;
    }
  }
  return true;
}

static_assert(EveryPictureHasItsFile(), "a picture of kPictureFiles has no PNG file in ui/skin");

}  // namespace

std::span<const unsigned char> EmbeddedPicture(Picture picture) {
  return FileNamed(FileOf(picture).fileName);
}

}  // namespace pindrel
]=])
# Replacing the file only when it changed keeps a rebuild from recompiling it for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
