// Plays arbitrary bytes to the edit boxes' line editor as a stream of edits: typing and pasting
// any bytes, caret motions, deletions, clicks, and box widths from nothing to wide. Besides crashes
// and undefined behaviour it checks what must hold after every step for any input: the text stays
// one line without control characters, the caret and the selection lie inside it, an insertion
// that inserts nothing changes nothing, the caret stays in view after scrolling, and the view
// never reaches past the bytes the box may measure at a time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/x11/edit/line_edit.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// Widths that add up byte by byte, some of them zero, as combining marks and joiners are.
int Width(std::string_view text) {
  int width = 0;
  for (const char c : text) {
    width += static_cast<unsigned char>(c) % 9;
  }
  return width;
}

bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      return true;
    }
  }
  return false;
}

class Player {
 public:
  explicit Player(std::string_view bytes) : bytes_(bytes) {}

  bool Done() const { return next_ >= bytes_.size(); }

  std::uint8_t Byte() { return Done() ? 0 : static_cast<std::uint8_t>(bytes_[next_++]); }

  // A piece of the input whose length the next byte gives, now and then made long by repeating.
  std::string Piece() {
    const std::size_t length = Byte() % 16;
    std::string piece(bytes_.substr(next_, length));
    next_ += piece.size();
    if (Byte() % 8 == 0) {
      std::string longer;
      for (int i = 0; i < 600 && !piece.empty(); ++i) {
        longer += piece;
      }
      piece = longer;
    }
    return piece;
  }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

void Step(pindrel::LineEdit& edit, Player& player, int boxWidth) {
  using pindrel::CaretMotion;
  const std::uint8_t op = player.Byte();
  const CaretMotion motion = (op & 0x80) ? CaretMotion::Extend : CaretMotion::Move;
  switch (op % 12) {
    case 0: {
      const std::string before = edit.Text();
      if (!edit.Insert(player.Piece())) {
        Check(edit.Text() == before);
      }
      break;
    }
    case 1:
      edit.SetText(player.Piece());
      Check(edit.Caret() == edit.Text().size() && !edit.HasSelection());
      break;
    case 2:
      edit.Left(motion);
      break;
    case 3:
      edit.Right(motion);
      break;
    case 4:
      edit.Home(motion);
      break;
    case 5:
      edit.End(motion);
      break;
    case 6:
      edit.SelectAll();
      break;
    case 7:
      edit.Backspace();
      break;
    case 8:
      edit.Delete();
      break;
    case 9: {
      const std::string selected(edit.SelectedText());
      Check(edit.Cut() == selected);
      break;
    }
    default:
      edit.PlaceCaretAt(static_cast<int>(player.Byte()) - 64, motion, Width);
      break;
  }
  edit.KeepCaretVisible(boxWidth, Width);
}

void CheckInvariants(const pindrel::LineEdit& edit, int boxWidth) {
  const std::string_view text = edit.Text();
  Check(!HasControlCharacter(text));
  Check(edit.Caret() <= text.size());
  Check(edit.SelectionStart() <= edit.SelectionEnd() && edit.SelectionEnd() <= text.size());
  Check(edit.ScrollStart() <= text.size() && edit.ScrollPixels() >= 0);
  const int room = boxWidth < 1 ? 1 : boxWidth;
  const int caretX = edit.ViewX(edit.Caret(), room, Width);
  Check(caretX >= -1 && caretX <= room);
  if (edit.Caret() - edit.ScrollStart() < pindrel::kMostBytesInView) {
    Check(caretX >= 0 && caretX < room);
  }
  const std::string_view shown = edit.VisibleText(room, Width);
  Check(shown.data() == text.data() + edit.ScrollStart());
  Check(shown.size() <= pindrel::kMostBytesInView + 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Player player(std::string_view(reinterpret_cast<const char*>(data), size));
  const int boxWidth = player.Byte() % 130;
  pindrel::LineEdit edit;
  while (!player.Done()) {
    Step(edit, player, boxWidth);
    CheckInvariants(edit, boxWidth);
  }
  return 0;
}
