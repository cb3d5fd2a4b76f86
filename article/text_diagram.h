#pragma once
// The text diagram: a deal with its board, dealer, names, auction and notes as
// monospaced lines drawn with suit symbols and box-drawing characters, framed
// by "<pre>" and "</pre>".

#include <array>

#include <QString>
#include <QStringList>

#include "deal/deal_table.h"

namespace article {

struct DiagramInput {
  deal::DealTable deal;
  QString board;       // "Spil nummer", as it stands
  QString dealerZone;  // "Giver/Zone", such as "V/NS"; as it stands
  QString date;
  QString event;
  QString namesNS;
  QString namesEW;
  QString auction;     // the auction memo, whole
  QString notes;       // the notes memo, whole
  // Which players (1..4: N, V, Ø, S) are marked for display; index 0 unused.
  std::array<bool, 5> marked{};
  bool boardInDiagram = true;   // board and dealer written inside North's rows
  bool soloOnOneLine = false;   // a single shown hand written on one line
  // The double-dummy table and par line, written after the notes; none
  // when empty.
  QStringList doubleDummy;
};

struct DiagramResult {
  // The lines of the block; empty when a message is set or nothing is dealt.
  QStringList lines;
  // The one message that stopped the drawing; empty when it was drawn.
  QString message;
};

// Draws the diagram, or returns the first check that fails as a message. An
// empty deal gives neither lines nor a message.
DiagramResult renderTextDiagram(const DiagramInput& input);

// A string of n blanks; empty for n <= 0.
QString blanks(int n);

}  // namespace article
