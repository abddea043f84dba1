// What drawing the skin's pictures for a dense screen costs: the ten pictures of the window's
// controls, as the program draws them at start-up and when its window moves to a screen of
// another scale, at 1.25, 1.5 and 2; and the start button's pictures alone, the costliest.
#include <benchmark/benchmark.h>

#include "ui/skin/scaled_pictures.h"

namespace pindrel {
namespace {

constexpr Picture kControlPictures[] = {
    Picture::Background,  Picture::MinimiseNormal, Picture::MinimiseHover, Picture::MinimisePressed,
    Picture::CloseNormal, Picture::CloseHover,     Picture::ClosePressed,  Picture::StartNormal,
    Picture::StartHover,  Picture::StartPressed,
};

void BM_DrawControlPictures(benchmark::State& state) {
  const Scale scale = Scale::FromDotsPerInch(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    for (const Picture picture : kControlPictures) {
      benchmark::DoNotOptimize(DrawPictureAt(picture, scale));
    }
  }
}
BENCHMARK(BM_DrawControlPictures)->Arg(120)->Arg(144)->Arg(192)->Unit(benchmark::kMillisecond);

void BM_DrawStartPictures(benchmark::State& state) {
  const Scale scale = Scale::FromDotsPerInch(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    for (const Picture picture :
         {Picture::StartNormal, Picture::StartHover, Picture::StartPressed}) {
      benchmark::DoNotOptimize(DrawPictureAt(picture, scale));
    }
  }
}
BENCHMARK(BM_DrawStartPictures)->Arg(120)->Arg(144)->Arg(192)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pindrel
