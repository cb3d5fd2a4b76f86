#pragma once
// Putting the holdings of consecutive lines together into hands: a hand may
// stand on one line or down four, and two hands may stand side by side.

#include <QList>
#include <QVarLengthArray>

#include "paste/diagram_lines.h"
#include "paste/written_deal.h"

namespace paste {

// A hand found in the text.
struct PlacedHand {
  WrittenHand hand;
  int seat = 0;          // the seat the text names for it, or 0
  bool complete = false;  // all four suits were written
  int firstLine = 0;
  int lastLine = 0;
};

// Hands that began on the same line: one hand, two side by side, or the
// hands of a one-line deal.
struct HandGroup {
  QList<PlacedHand> hands;
  int firstLine = 0;
  int lastLine = 0;
};

// Collects the hands of a text line by line, in order.
class HandAssembler {
 public:
  // Adds the next line (lines counted from 0, in order).
  void addLine(int lineIndex, const DiagramLine& line);
  // The groups found, in text order, the open ones closed. A run of one
  // suit alone is no hand and is left out.
  QList<HandGroup> finish();

 private:
  struct Lane {
    PlacedHand placed;
    int nextSuit = 4;  // the suit the next row must hold; 0 when all four are in
    bool unlabelled = false;
    int suitsWritten = 0;
  };
  // A run of a line's holdings that may belong to one hand: [begin, end).
  struct Fragment {
    qsizetype begin = 0;
    qsizetype end = 0;
  };
  using Fragments = QVarLengthArray<Fragment, 8>;
  static Fragments fragmentsOf(const QList<Holding>& holdings);

  void close();
  void append(Lane& lane, const QList<Holding>& holdings, Fragment fragment, int lineIndex);

  QList<Lane> lanes_;
  QList<int> pendingSeats_;
  QList<HandGroup> groups_;
};

}  // namespace paste
