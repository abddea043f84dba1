// What Explorer, the taskbar and the loader read from pindrel.exe itself, without running it: the
// version information in both languages, the icon at every size with each image what its entry in
// the group says, and the manifest as the system's own parser understands it. The file is the
// build's real program, loaded as data; and the libraries the loader brings in for it, read from
// the file's import tables.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pindrel {
namespace {

std::wstring ProgramPath() {
  std::wstring path = L"Z:" PINDREL_PROGRAM_FILE;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = LoadLibraryExW(ProgramPath().c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program_, nullptr) << "cannot load " << PINDREL_PROGRAM_FILE;
  }
  void TearDown() override { FreeLibrary(program_); }

  std::string_view Resource(LPCWSTR name, LPCWSTR type) const {
    HRSRC found = FindResourceW(program_, name, type);
    if (found == nullptr) {
      return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program_, found)));
    return {bytes, SizeofResource(program_, found)};
  }

  HMODULE program_ = nullptr;
};

// The version block of the file, read as Explorer's properties dialog reads it.
class VersionBlock {
 public:
  VersionBlock() {
    const std::wstring path = ProgramPath();
    DWORD ignored = 0;
    block_.resize(GetFileVersionInfoSizeW(path.c_str(), &ignored));
    if (block_.empty() ||
        !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block_.size()), block_.data())) {
      block_.clear();
    }
  }

  bool Loaded() const { return !block_.empty(); }

  std::wstring Text(std::wstring_view language, std::wstring_view key) const {
    std::wstring query = L"\\StringFileInfo\\";
    query.append(language).append(L"\\").append(key);
    void* value = nullptr;
    UINT characters = 0;
    if (!VerQueryValueW(block_.data(), query.c_str(), &value, &characters) || characters == 0) {
      return {};
    }
    return std::wstring(static_cast<const wchar_t*>(value), characters - 1);
  }

  template <typename Value>
  std::vector<Value> Values(LPCWSTR path) const {
    void* value = nullptr;
    UINT bytes = 0;
    if (!VerQueryValueW(block_.data(), path, &value, &bytes)) {
      return {};
    }
    const auto* first = static_cast<const Value*>(value);
    return {first, first + bytes / sizeof(Value)};
  }

 private:
  std::vector<std::uint8_t> block_;
};

std::wstring DottedVersion(DWORD high, DWORD low) {
  return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
         std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
}

// The names of the libraries the file's import table (or its table of delayed imports) lists,
// in lower case, read from the file as it lies on the disk.
class ImportedLibraries {
 public:
  explicit ImportedLibraries(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    const auto* dos = At<IMAGE_DOS_HEADER>(0);
    headers_ =
        dos != nullptr ? At<IMAGE_NT_HEADERS64>(static_cast<std::size_t>(dos->e_lfanew)) : nullptr;
    if (headers_ == nullptr || headers_->Signature != IMAGE_NT_SIGNATURE) {
      headers_ = nullptr;
      return;
    }
    const auto first = static_cast<std::size_t>(
        reinterpret_cast<const char*>(IMAGE_FIRST_SECTION(headers_)) - bytes_.data());
    for (WORD index = 0; index < headers_->FileHeader.NumberOfSections; ++index) {
      if (const auto* section =
              At<IMAGE_SECTION_HEADER>(first + index * sizeof(IMAGE_SECTION_HEADER))) {
        sections_.push_back(*section);
      }
    }
  }

  bool Read() const { return headers_ != nullptr; }

  // Both tables are arrays of entries with the RVA of a name at `nameField`, ending in an entry
  // whose name is 0.
  std::set<std::string> Listed(int directory, std::size_t entrySize, std::size_t nameField) const {
    std::set<std::string> names;
    if (!Read()) {
      return names;
    }
    const IMAGE_DATA_DIRECTORY& table = headers_->OptionalHeader.DataDirectory[directory];
    for (DWORD entry = table.VirtualAddress; table.Size != 0; entry += entrySize) {
      const auto* nameRva = At<DWORD>(FileOffsetOf(entry + nameField));
      if (nameRva == nullptr || *nameRva == 0) {
        break;
      }
      names.insert(LowerCaseNameAt(FileOffsetOf(*nameRva)));
    }
    return names;
  }

 private:
  template <typename Value>
  const Value* At(std::size_t offset) const {
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(Value)) {
      return nullptr;
    }
    return reinterpret_cast<const Value*>(bytes_.data() + offset);
  }

  // Past the end of the file for an address no section holds.
  std::size_t FileOffsetOf(std::size_t rva) const {
    for (const IMAGE_SECTION_HEADER& section : sections_) {
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData) {
        return rva - section.VirtualAddress + section.PointerToRawData;
      }
    }
    return bytes_.size();
  }

  std::string LowerCaseNameAt(std::size_t offset) const {
    std::string lower;
    for (; offset < bytes_.size() && bytes_[offset] != '\0'; ++offset) {
      lower += static_cast<char>(std::tolower(static_cast<unsigned char>(bytes_[offset])));
    }
    return lower;
  }

  std::vector<char> bytes_;
  const IMAGE_NT_HEADERS64* headers_ = nullptr;
  std::vector<IMAGE_SECTION_HEADER> sections_;
};

// Windows keeps these loaded for every process (its known DLLs, on Windows 7 as on 11), so a
// file of the same name beside the program is never loaded in their place. Any other library
// must be loaded while the program runs, from the system folder alone.
const std::set<std::string> kKnownLibraries = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll",   "imm32.dll",   "kernel32.dll", "msvcrt.dll",
    "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll",
};

TEST(ProgramImportsTest, TheProgramImportsOnlyLibrariesTheSystemKeepsLoaded) {
  const ImportedLibraries file(ProgramPath());
  ASSERT_TRUE(file.Read()) << "not a 64-bit Windows program";
  const std::set<std::string> imported =
      file.Listed(IMAGE_DIRECTORY_ENTRY_IMPORT, sizeof(IMAGE_IMPORT_DESCRIPTOR),
                  offsetof(IMAGE_IMPORT_DESCRIPTOR, Name));
  EXPECT_TRUE(imported.count("kernel32.dll")) << "the import table was not read";
  std::set<std::string> listed = imported;
  listed.merge(file.Listed(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT, sizeof(IMAGE_DELAYLOAD_DESCRIPTOR),
                           offsetof(IMAGE_DELAYLOAD_DESCRIPTOR, DllNameRVA)));
  for (const std::string& name : listed) {
    EXPECT_TRUE(kKnownLibraries.count(name)) << name << " would be looked for beside the program";
  }
}

constexpr std::wstring_view kChinese = L"080404b0";
constexpr std::wstring_view kEnglish = L"040904b0";

TEST_F(ProgramFileTest, VersionInformationNamesTheProgramInChineseAndEnglish) {
  const VersionBlock version;
  ASSERT_TRUE(version.Loaded());
  struct Entry {
    std::wstring_view language;
    std::wstring_view key;
    std::wstring_view text;
  };
  // clang-format off
  const Entry entries[] = {
    {kChinese, L"CompanyName",      L"Pindrel 开发者"},
    {kChinese, L"FileDescription",  L"Pindrel 自动点击器"},
    {kChinese, L"InternalName",     L"pindrel"},
    {kChinese, L"LegalCopyright",   L"版权所有 (c) 2026 Pindrel 开发者。MIT 许可证（MIT License）。"},
    {kChinese, L"OriginalFilename", L"pindrel.exe"},
    {kChinese, L"ProductName",      L"Pindrel"},
    {kEnglish, L"CompanyName",      L"the Pindrel developers"},
    {kEnglish, L"FileDescription",  L"Pindrel auto-clicker"},
    {kEnglish, L"InternalName",     L"pindrel"},
    {kEnglish, L"LegalCopyright",   L"Copyright (c) 2026 the Pindrel developers. MIT License."},
    {kEnglish, L"OriginalFilename", L"pindrel.exe"},
    {kEnglish, L"ProductName",      L"Pindrel"},
  };
  // clang-format on
  for (const Entry& entry : entries) {
    EXPECT_EQ(version.Text(entry.language, entry.key), entry.text)
        << std::string(entry.key.begin(), entry.key.end());
  }
  // Each block is announced as a language and the Unicode code page (1200).
  EXPECT_EQ(version.Values<WORD>(L"\\VarFileInfo\\Translation"),
            (std::vector<WORD>{0x0804, 1200, 0x0409, 1200}));
}

TEST_F(ProgramFileTest, VersionNumbersAreTheProjectsInTheFixedPartAndTheTexts) {
  const VersionBlock version;
  ASSERT_TRUE(version.Loaded());
  const auto fixed = version.Values<VS_FIXEDFILEINFO>(L"\\");
  ASSERT_EQ(fixed.size(), 1U);
  EXPECT_EQ(fixed[0].dwSignature, 0xFEEF04BDU);
  EXPECT_EQ(fixed[0].dwFileType, static_cast<DWORD>(VFT_APP));
  const std::wstring fileVersion =
      DottedVersion(fixed[0].dwFileVersionMS, fixed[0].dwFileVersionLS);
  EXPECT_EQ(fileVersion, DottedVersion(fixed[0].dwProductVersionMS, fixed[0].dwProductVersionLS));
  const std::wstring project = L"" PINDREL_PROJECT_VERSION;
  // The project's version with the missing parts as zeros: "1.0" is file version 1.0.0.0.
  EXPECT_TRUE(fileVersion.starts_with(project + L"."));
  EXPECT_EQ(std::count(fileVersion.begin(), fileVersion.end(), L'.'), 3);
  for (const std::wstring_view language : {kChinese, kEnglish}) {
    EXPECT_EQ(version.Text(language, L"FileVersion"), fileVersion);
    EXPECT_EQ(version.Text(language, L"ProductVersion"), project);
  }
}

#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colourCount;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD imageNumber;
};
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

int SideOf(BYTE side) {
  return side == 0 ? 256 : side;
}

// The width and height a PNG file's header gives, or -1 when the bytes are no PNG file.
std::pair<int, int> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  if (bytes.size() < 24 || bytes.substr(0, kSignature.size()) != kSignature) {
    return {-1, -1};
  }
  const auto bigEndian = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
  };
  return {bigEndian(16), bigEndian(20)};
}

TEST_F(ProgramFileTest, IconGroupHoldsEveryDesktopSizeEachImageAsItsEntrySays) {
  const std::string_view group = Resource(MAKEINTRESOURCEW(1), RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(IconGroupHeader));
  IconGroupHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  EXPECT_EQ(header.type, 1);
  ASSERT_EQ(group.size(), sizeof header + header.count * sizeof(IconGroupEntry));
  std::set<int> sides;
  for (int index = 0; index < header.count; ++index) {
    IconGroupEntry entry;
    std::memcpy(&entry, group.data() + sizeof header + index * sizeof entry, sizeof entry);
    const int side = SideOf(entry.width);
    sides.insert(side);
    EXPECT_EQ(entry.height, entry.width);
    EXPECT_EQ(entry.bitCount, 32);
    const std::string_view image = Resource(MAKEINTRESOURCEW(entry.imageNumber), RT_ICON);
    EXPECT_EQ(image.size(), entry.bytes) << "image of side " << side;
    EXPECT_EQ(PngSize(image), std::make_pair(side, side)) << "image of side " << side;
  }
  EXPECT_EQ(sides, (std::set<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

// The size of an icon's colour image, as the desktop draws it.
int IconSide(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) {
    return -1;
  }
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return bitmap.bmWidth == bitmap.bmHeight ? bitmap.bmWidth : -1;
}

TEST_F(ProgramFileTest, DesktopLoadsTheIconAtEachSizeItAsksFor) {
  for (const int side : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const auto icon = static_cast<HICON>(
        LoadImageW(program_, MAKEINTRESOURCEW(1), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
    EXPECT_EQ(IconSide(icon), side);
    if (icon != nullptr) {
      DestroyIcon(icon);
    }
  }
}

// The supported-OS identifiers of Windows 7, 8, 8.1 and 10 (which 11 shares).
const std::set<std::wstring> kSupportedSystems = {
    L"{35138B9A-5D96-4FBD-8E2D-A2440225F93A}",
    L"{4A2F28E3-53B9-4441-BA9C-D69D4A4A6E38}",
    L"{1F676C76-80E1-4239-95BB-83D0F6D0DA78}",
    L"{8E0F7A12-BFB3-4FE8-B9A5-48FD50A15A9A}",
};

std::wstring GuidText(const GUID& guid) {
  std::array<wchar_t, 40> text{};
  StringFromGUID2(guid, text.data(), static_cast<int>(text.size()));
  return text.data();
}

class ActivationContext {
 public:
  explicit ActivationContext(const std::wstring& program) {
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = program.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);
    context_ = CreateActCtxW(&request);
  }
  ~ActivationContext() {
    if (context_ != INVALID_HANDLE_VALUE) {
      ReleaseActCtx(context_);
    }
  }
  ActivationContext(const ActivationContext&) = delete;
  ActivationContext& operator=(const ActivationContext&) = delete;

  bool Created() const { return context_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return context_; }

  std::vector<std::uint8_t> Query(ULONG what) const {
    SIZE_T bytes = 0;
    QueryActCtxW(0, context_, nullptr, what, nullptr, 0, &bytes);
    std::vector<std::uint8_t> answer(bytes);
    if (bytes == 0 ||
        !QueryActCtxW(0, context_, nullptr, what, answer.data(), answer.size(), &bytes)) {
      answer.clear();
    }
    return answer;
  }

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
};

TEST_F(ProgramFileTest, ManifestAsksForTheStartersRightsAndNamesWindows7To11) {
  const ActivationContext context(ProgramPath());
  ASSERT_TRUE(context.Created()) << "the system rejects the manifest: " << GetLastError();

  const auto runLevel = context.Query(RunlevelInformationInActivationContext);
  ASSERT_GE(runLevel.size(), sizeof(ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION));
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level;
  std::memcpy(&level, runLevel.data(), sizeof level);
  EXPECT_EQ(level.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
  EXPECT_EQ(level.UiAccess, 0U);

  // Newer systems give each element a tested-version field as well, which widens the elements
  // to 32 bytes and aligns the first one to 8; the identifier and the type lead either way.
  const auto compatibility = context.Query(CompatibilityInformationInActivationContext);
  ASSERT_GE(compatibility.size(), sizeof(DWORD));
  DWORD count = 0;
  std::memcpy(&count, compatibility.data(), sizeof count);
  const bool widened = compatibility.size() == 8 + count * 32;
  ASSERT_TRUE(widened || compatibility.size() == sizeof(DWORD) + count * 20)
      << compatibility.size() << " bytes for " << count << " elements";
  const std::size_t first = widened ? 8 : sizeof(DWORD);
  const std::size_t stride = widened ? 32 : 20;
  std::set<std::wstring> systems;
  for (DWORD index = 0; index < count; ++index) {
    GUID id;
    DWORD type = 0;
    std::memcpy(&id, compatibility.data() + first + index * stride, sizeof id);
    std::memcpy(&type, compatibility.data() + first + index * stride + sizeof id, sizeof type);
    if (type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
      systems.insert(GuidText(id));
    }
  }
  EXPECT_EQ(systems, kSupportedSystems);
}

using ActivationSettingCall = BOOL(WINAPI*)(DWORD, HANDLE, PCWSTR, PCWSTR, PWSTR, SIZE_T, SIZE_T*);

// A setting of the manifest's windowsSettings as the system's parser read it; empty when absent.
std::wstring ManifestSetting(const ActivationContext& context, const wchar_t* settingsNamespace,
                             const wchar_t* name) {
  // Absent from the import library of some toolchains, so looked up.
  const auto query = reinterpret_cast<ActivationSettingCall>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "QueryActCtxSettingsW")));
  std::array<wchar_t, 128> value{};
  SIZE_T written = 0;
  if (query == nullptr ||
      !query(0, context.Get(), settingsNamespace, name, value.data(), value.size(), &written)) {
    return {};
  }
  return value.data();
}

TEST_F(ProgramFileTest, ManifestDeclaresScalingPerMonitorAndNoVisualStyles) {
  const ActivationContext context(ProgramPath());
  ASSERT_TRUE(context.Created()) << "the system rejects the manifest: " << GetLastError();
  // Windows 10 from 1607 takes the first value of dpiAwareness it knows; older systems read
  // dpiAware, where "true/pm" means per monitor.
  EXPECT_EQ(ManifestSetting(context, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                            L"dpiAwareness"),
            L"PerMonitorV2, PerMonitor");
  EXPECT_EQ(ManifestSetting(context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                            L"dpiAware"),
            L"true/pm");

  const std::string_view manifest = Resource(MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  EXPECT_EQ(manifest.find("Common-Controls"), std::string_view::npos);
}

}  // namespace
}  // namespace pindrel
