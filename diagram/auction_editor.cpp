#include "diagram/auction_editor.h"

#include "diagram/auction_keys.h"

namespace diagram {
namespace {

// Whether a released key only moves the caret or shifts: such a key never
// changes the text.
bool movesOnly(ui::Key key) {
  switch (key) {
    case ui::Key::Shift: case ui::Key::Left: case ui::Key::Right: case ui::Key::Up:
    case ui::Key::Down: case ui::Key::Home: case ui::Key::End:
      return true;
    default:
      return false;
  }
}

}  // namespace

void AuctionEditor::filterKey(QChar& key) {
  // A change made before this key (by the system, or a paste with the mouse)
  // is not this key's change.
  auctionChanged_ = false;
  key = auctionKey(key);
}

void AuctionEditor::keyReleased(ui::Key key) {
  const QString text = c_.auction.text();
  const LineSpan span = lineAt(text, c_.auction.caret());
  QString line = text.mid(span.start, span.end - span.start);

  const QString rewritten = redoubledLine(line);
  if (rewritten != line) {
    c_.auction.setText(text.left(span.start) + rewritten + text.mid(span.end));
    c_.auction.setCaret(span.start + static_cast<int>(rewritten.size()));
    line = rewritten;
  }

  // Keys that changed nothing (Shift, arrows, a swallowed character) open no note.
  if (auctionChanged_ && !movesOnly(key)) {
    if (const auto note = noteLineFor(line)) c_.notes.appendLine(*note);
  }
  auctionChanged_ = false;
}

void AuctionEditor::clear() {
  c_.auction.setText(QString());
  c_.notes.setText(QString());
}

}  // namespace diagram
