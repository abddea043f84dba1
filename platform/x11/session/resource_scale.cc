#include "platform/x11/session/resource_scale.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace pindrel::x11 {

namespace {

// The names that stand for Xft.dpi, the most specific first.
constexpr std::array<std::string_view, 5> kDpiNames = {"Xft.dpi", "Xft*dpi", "*Xft.dpi", "*Xft*dpi",
                                                       "*dpi"};

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// How specific the resource name is among kDpiNames (0 the most); none when it is not one of them.
std::optional<std::size_t> RankOf(std::string_view name) {
  for (std::size_t rank = 0; rank < kDpiNames.size(); ++rank) {
    if (name == kDpiNames[rank]) {
      return rank;
    }
  }
  return std::nullopt;
}

// The value as a number when all of it is one; NaN otherwise, which Scale refuses.
double NumberOf(std::string_view value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || value.empty()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return number;
}

}  // namespace

Scale ScaleFromResources(std::string_view resources) {
  std::optional<std::size_t> bestRank;
  std::string_view bestValue;
  while (!resources.empty()) {
    const std::size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      continue;
    }
    const std::optional<std::size_t> rank = RankOf(Trimmed(line.substr(0, colon)));
    if (rank && (!bestRank || *rank <= *bestRank)) {
      bestRank = rank;
      bestValue = Trimmed(line.substr(colon + 1));
    }
  }
  return bestRank ? Scale::FromDotsPerInch(NumberOf(bestValue)) : Scale();
}

}  // namespace pindrel::x11
