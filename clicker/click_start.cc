#include "clicker/click_start.h"

#include "values/number_text.h"

namespace pindrel {

void StartClicking(PlatformOps& platform, RandomSource& random, TimerControl& clickTimer) {
  const std::int32_t first = TextToInt(platform.ReadControlText(Control::编辑框5));
  const std::int32_t second = TextToInt(platform.ReadControlText(Control::编辑框6));
  clickTimer.WritePeriod(platform, random.Between(first, second));
}

}  // namespace pindrel
