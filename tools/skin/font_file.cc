#include "tools/skin/font_file.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace pindrel::skin_tool {
namespace {

constexpr std::string_view kFamily = "WenQuanYi Micro Hei";

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

std::runtime_error MissingFont() {
  return std::runtime_error(std::string("font \"") + std::string(kFamily) +
                            "\" not found; install the Debian package fonts-wqy-microhei");
}

}  // namespace

FontFile FindCaptionFontFile() {
  // A configuration of our own, rather than fontconfig's shared default, so that all it holds is
  // released when the search is done.
  const ConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) {
    throw std::runtime_error("fontconfig cannot load its configuration");
  }
  const std::string family(kFamily);
  PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
  if (!wanted) {
    throw std::runtime_error("fontconfig cannot parse the font name");
  }
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr found(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* foundFamily = nullptr;
  FcChar8* path = nullptr;
  int faceIndex = 0;
  if (!found || FcPatternGetString(found.get(), FC_FAMILY, 0, &foundFamily) != FcResultMatch ||
      std::string_view(reinterpret_cast<const char*>(foundFamily)) != kFamily ||
      FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw MissingFont();
  }
  FcPatternGetInteger(found.get(), FC_INDEX, 0, &faceIndex);
  return {reinterpret_cast<const char*>(path), faceIndex};
}

}  // namespace pindrel::skin_tool
