#include "clicker/corner_capture.h"

#include <optional>

#include "platform/cursor.h"
#include "values/number_text.h"
#include "values/text.h"

namespace pindrel {

namespace {

// What tells one capture key from the other.
struct Corner {
  Control xField;
  Control yField;
  Control report;
  std::string_view reportPrefix;
  Control otherXField;
  Control otherYField;
  std::string_view otherCornerMissing;
  std::string_view swapMessage;
};

constexpr Corner kTopLeft = {
    Control::编辑框1, Control::编辑框2, Control::提示标签7,     "按F7获取（x：",
    Control::编辑框3, Control::编辑框4, "请按F8获取右下角坐标", "适配反向范围坐标成功，请启动",
};

constexpr Corner kBottomRight = {
    Control::编辑框3, Control::编辑框4, Control::提示标签8,     "按F8获取（x：",
    Control::编辑框1, Control::编辑框2, "请按F7获取左上角坐标", "适配反向坐标成功，请启动",
};

void WriteReport(PlatformOps& platform, const Corner& corner) {
  const std::string x = platform.ReadControlText(corner.xField);
  const std::string y = platform.ReadControlText(corner.yField);
  platform.WriteControlText(corner.report, ConcatTexts({corner.reportPrefix, x, " y：", y, "）"}));
}

void SwapTexts(PlatformOps& platform, Control first, Control second) {
  const std::string secondText = platform.ReadControlText(second);
  const std::string firstText = platform.ReadControlText(first);
  platform.WriteControlText(second, firstText);
  platform.WriteControlText(first, secondText);
}

void Capture(PlatformOps& platform, const Corner& corner) {
  // Both readings come first, so a reading that fails leaves the range as it was.
  const std::optional<Point> cursor = ReadCursor(platform);
  if (!cursor) {
    return;
  }
  platform.WriteControlText(corner.xField, IntToText(cursor->x));
  platform.WriteControlText(corner.yField, IntToText(cursor->y));
  WriteReport(platform, corner);
  if (IsEmptyText(platform.ReadControlText(corner.otherXField)) ||
      IsEmptyText(platform.ReadControlText(corner.otherYField))) {
    platform.WriteControlText(Control::提示标签3, corner.otherCornerMissing);
    return;
  }
  CheckRange(platform, corner.swapMessage);
}

}  // namespace

void CaptureTopLeft(PlatformOps& platform) {
  Capture(platform, kTopLeft);
}

void CaptureBottomRight(PlatformOps& platform) {
  Capture(platform, kBottomRight);
}

void CheckRange(PlatformOps& platform, std::string_view swapMessage) {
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
  WriteReport(platform, kTopLeft);
  WriteReport(platform, kBottomRight);
  platform.WriteControlText(Control::提示标签3, swapMessage);
}

}  // namespace pindrel
