#include "platform/x11/edit/selection_pieces.h"

#include <algorithm>

namespace pindrel::x11 {

namespace {

constexpr long kChangePropertyHeaderUnits = 7;
// Pieces of a megabyte keep each write, and what the server holds for a slow requestor, small,
// while a text of tens of megabytes still crosses in a few dozen round trips.
constexpr std::size_t kLargestOutgoingPiece = std::size_t{1} << 20;

}  // namespace

std::size_t LargestPropertyWrite(long maxRequestUnits) {
  if (maxRequestUnits <= kChangePropertyHeaderUnits) {
    return 0;
  }
  return static_cast<std::size_t>(maxRequestUnits - kChangePropertyHeaderUnits) * 4;
}

std::size_t OutgoingPieceSize(std::size_t largestWrite) {
  return std::clamp<std::size_t>(largestWrite, 1, kLargestOutgoingPiece);
}

OutgoingPieces::OutgoingPieces(std::shared_ptr<const std::string> text, std::size_t pieceSize)
    : text_(std::move(text)), pieceSize_(std::max<std::size_t>(pieceSize, 1)) {}

std::optional<std::string_view> OutgoingPieces::Next() {
  if (closed_) {
    return std::nullopt;
  }
  const std::string_view piece = std::string_view(*text_).substr(sent_, pieceSize_);
  sent_ += piece.size();
  closed_ = piece.empty();
  return piece;
}

IncomingPieces::IncomingPieces(std::size_t announcedSize, std::size_t longest) : longest_(longest) {
  text_.reserve(std::min(announcedSize, longest_));
}

void IncomingPieces::Begin(std::uint32_t time) {
  if (!lastActivity_) {
    lastActivity_ = time;
  }
}

IncomingPieces::Step IncomingPieces::Add(std::string_view piece, std::uint32_t time) {
  if (StalledAt(time) || piece.size() > longest_ - text_.size()) {
    return Step::GiveUp;
  }
  lastActivity_ = time;
  if (piece.empty()) {
    return Step::Complete;
  }
  text_.append(piece);
  return Step::More;
}

bool IncomingPieces::StalledAt(std::uint32_t time) const {
  if (!lastActivity_) {
    return false;
  }
  // Unsigned subtraction measures across the wrap of the server's clock; a time before the last
  // piece (half the clock's range back) is no stall.
  const std::uint32_t elapsed = time - *lastActivity_;
  return elapsed > kStallMs && elapsed < 0x80000000U;
}

}  // namespace pindrel::x11
