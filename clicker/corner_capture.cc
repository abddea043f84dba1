#include "clicker/corner_capture.h"

#include <optional>

#include "platform/cursor.h"
#include "values/number_text.h"
#include "values/text.h"

namespace pindrel {

namespace {

// What tells one capture key from the other. The texts name a key between their two halves.
struct Corner {
  Control xField;
  Control yField;
  Control report;
  std::string_view CaptureKeyNames::*key;
  Control otherXField;
  Control otherYField;
  std::string_view CaptureKeyNames::*otherKey;
  std::string_view otherCornerMissing;  // after "请按" and the other key's name
  std::string_view swapMessage;
};

constexpr Corner kTopLeft = {
    Control::编辑框1,
    Control::编辑框2,
    Control::提示标签7,
    &CaptureKeyNames::topLeft,
    Control::编辑框3,
    Control::编辑框4,
    &CaptureKeyNames::bottomRight,
    "获取右下角坐标",
    "适配反向范围坐标成功，请启动",
};

constexpr Corner kBottomRight = {
    Control::编辑框3,           Control::编辑框4,
    Control::提示标签8,         &CaptureKeyNames::bottomRight,
    Control::编辑框1,           Control::编辑框2,
    &CaptureKeyNames::topLeft,  "获取左上角坐标",
    "适配反向坐标成功，请启动",
};

void WriteReport(PlatformOps& platform, const Corner& corner, const CaptureKeyNames& keys) {
  const std::string x = platform.ReadControlText(corner.xField);
  const std::string y = platform.ReadControlText(corner.yField);
  platform.WriteControlText(corner.report,
                            ConcatTexts({"按", keys.*corner.key, "获取（x：", x, " y：", y, "）"}));
}

void SwapTexts(PlatformOps& platform, Control first, Control second) {
  const std::string secondText = platform.ReadControlText(second);
  const std::string firstText = platform.ReadControlText(first);
  platform.WriteControlText(second, firstText);
  platform.WriteControlText(first, secondText);
}

void Capture(PlatformOps& platform, const Corner& corner, const CaptureKeyNames& keys) {
  // Both readings come first, so a reading that fails leaves the range as it was.
  const std::optional<Point> cursor = ReadCursor(platform);
  if (!cursor) {
    return;
  }
  platform.WriteControlText(corner.xField, IntToText(cursor->x));
  platform.WriteControlText(corner.yField, IntToText(cursor->y));
  WriteReport(platform, corner, keys);
  if (IsEmptyText(platform.ReadControlText(corner.otherXField)) ||
      IsEmptyText(platform.ReadControlText(corner.otherYField))) {
    platform.WriteControlText(Control::提示标签3, ConcatTexts({"请按", keys.*corner.otherKey,
                                                               corner.otherCornerMissing}));
    return;
  }
  CheckRange(platform, corner.swapMessage, keys);
}

}  // namespace

void CaptureTopLeft(PlatformOps& platform, const CaptureKeyNames& keys) {
  Capture(platform, kTopLeft, keys);
}

void CaptureBottomRight(PlatformOps& platform, const CaptureKeyNames& keys) {
  Capture(platform, kBottomRight, keys);
}

void CheckRange(PlatformOps& platform, std::string_view swapMessage, const CaptureKeyNames& keys) {
  const std::int32_t x1 = TextToInt(platform.ReadControlText(Control::编辑框1));
  const std::int32_t x3 = TextToInt(platform.ReadControlText(Control::编辑框3));
  const bool reversed = x1 >= x3 && TextToInt(platform.ReadControlText(Control::编辑框2)) >=
                                        TextToInt(platform.ReadControlText(Control::编辑框4));
  if (!reversed) {
    platform.WriteControlText(Control::提示标签3, "范围获取成功，请启动");
    return;
  }
  SwapTexts(platform, Control::编辑框1, Control::编辑框3);
  SwapTexts(platform, Control::编辑框2, Control::编辑框4);
  WriteReport(platform, kTopLeft, keys);
  WriteReport(platform, kBottomRight, keys);
  platform.WriteControlText(Control::提示标签3, swapMessage);
}

}  // namespace pindrel
