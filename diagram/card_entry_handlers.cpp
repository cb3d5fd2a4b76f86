// Typing in the suit fields and in the auction memo.

#include "deal/numbering.h"
#include "diagram/auction_keys.h"
#include "diagram/card_entry.h"
#include "form/main_form.h"
#include "form/text_lines.h"

namespace {

// Whether a released key only moves the caret or shifts: such a key never
// changes the text.
bool movesOnly(form::Key key) {
  switch (key) {
    case form::Key::Shift: case form::Key::Left: case form::Key::Right: case form::Key::Up:
    case form::Key::Down: case form::Key::Home: case form::Key::End:
      return true;
    default:
      return false;
  }
}

}  // namespace

void MainForm::Diagram_ChangeCard(form::TextControl& LocalEdit) {
  if (U_EditOnChangeOff) return;
  int player = 0;
  int row = 0;
  for (int p = deal::North; p <= deal::South && player == 0; ++p)
    for (int r = 1; r <= 4; ++r)
      if (suitField(p, r) == &LocalEdit) {
        player = p;
        row = r;
        break;
      }
  if (player == 0) return;
  const int suit = deal::suitOfRow(row);

  int handLength = 0;
  int suitLength = 0;
  for (int i = 1; i <= 4; ++i) {
    handLength += static_cast<int>(suitField(player, i)->text().size());
    suitLength += static_cast<int>(suitField(i, row)->text().size());
  }
  const QString typed = text::trimControls(LocalEdit.text());
  if (!diagram::refusesEntry(handLength, suitLength))
    diagram::takeTypedCards(UDealarray, player, suit, typed);

  const QString normal = UDealarray.suitText(player, suit);
  if (normal != typed) {
    // Runs this handling once more for the field; that run finds the text
    // already normal and changes nothing.
    LocalEdit.setCaret(0);
    LocalEdit.setText(normal);
  }
}

void MainForm::Edit17Change() { Diagram_ChangeCard(*Edit17); }
void MainForm::Edit18Change() { Diagram_ChangeCard(*Edit18); }
void MainForm::Edit19Change() { Diagram_ChangeCard(*Edit19); }
void MainForm::Edit20Change() { Diagram_ChangeCard(*Edit20); }
void MainForm::Edit21Change() { Diagram_ChangeCard(*Edit21); }
void MainForm::Edit22Change() { Diagram_ChangeCard(*Edit22); }
void MainForm::Edit23Change() { Diagram_ChangeCard(*Edit23); }
void MainForm::Edit24Change() { Diagram_ChangeCard(*Edit24); }
void MainForm::Edit25Change() { Diagram_ChangeCard(*Edit25); }
void MainForm::Edit26Change() { Diagram_ChangeCard(*Edit26); }
void MainForm::Edit27Change() { Diagram_ChangeCard(*Edit27); }
void MainForm::Edit28Change() { Diagram_ChangeCard(*Edit28); }
void MainForm::Edit29Change() { Diagram_ChangeCard(*Edit29); }
void MainForm::Edit30Change() { Diagram_ChangeCard(*Edit30); }
void MainForm::Edit31Change() { Diagram_ChangeCard(*Edit31); }
void MainForm::Edit32Change() { Diagram_ChangeCard(*Edit32); }

void MainForm::Memo8KeyPress(QChar& Key) {
  // A change made before this key (by the system, or a paste with the mouse)
  // is not this key's change.
  diagramState_.memo8Changed = false;
  Key = diagram::auctionKey(Key);
}

void MainForm::Memo8Change() { diagramState_.memo8Changed = true; }

void MainForm::Memo8KeyUp(form::Key Key) {
  const QString text = Memo8->text();
  const diagram::LineSpan span = diagram::lineAt(text, Memo8->caret());
  QString line = text.mid(span.start, span.end - span.start);

  const QString rewritten = diagram::redoubledLine(line);
  if (rewritten != line) {
    Memo8->setText(text.left(span.start) + rewritten + text.mid(span.end));
    Memo8->setCaret(span.start + static_cast<int>(rewritten.size()));
    line = rewritten;
  }

  // Keys that changed nothing (Shift, arrows, a swallowed character) open no note.
  if (diagramState_.memo8Changed && !movesOnly(Key)) {
    if (const auto note = diagram::noteLineFor(line)) Memo9->appendLine(*note);
  }
  diagramState_.memo8Changed = false;
}
