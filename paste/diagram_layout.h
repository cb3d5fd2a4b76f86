#pragma once
// Recognising whole diagrams among the hands of a text and giving each hand
// its seat: the compass (North, West and East side by side, South), hands one
// after another (named, or in the order North, East, South, West), one-line
// deals (clockwise from the first seat named, else from North), one hand
// alone (South's).

#include <QList>
#include <QString>

#include "paste/diagram_hands.h"
#include "paste/written_deal.h"

namespace paste {

// One diagram: its hands by seat and the lines it covers, or the problem
// that keeps its hands from their seats.
struct LaidDiagram {
  WrittenDeal deal;
  int handCount = 0;
  int firstLine = 0;
  int lastLine = 0;
  QString problem;
};

// The diagrams the groups make, in order. A line holding a board number
// (boardLines, ascending) between two groups starts a new diagram.
QList<LaidDiagram> layDiagrams(QList<HandGroup> groups, const QList<int>& boardLines);

}  // namespace paste
