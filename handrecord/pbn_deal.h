#pragma once
// The [Deal] tag: "N:AKQ4.J2.T98.732 - ...", hands clockwise from the first
// seat, suits spades to clubs separated by dots, English rank letters.

#include <QString>

#include "deal/deal_table.h"

namespace handrecord {

struct PbnDealReading {
  deal::DealTable deal;  // the cards read; a hand written "-" holds none
  QString problem;       // "" when the value was read whole; else what is wrong
};

// The deal of a [Deal] value with any first seat and rank letters in any
// case. A problem for: a value that is not a seat, ':' and four hands of four
// suits; a letter that is no card; a card twice; a hand over 13 cards.
PbnDealReading readPbnDeal(const QString& value);

// What readPbnDeal finds wrong with the value, "" when nothing: for a reader
// that needs to know whether a deal can be read, not its cards (the row of
// every game of a file). A sound deal is checked without a table.
QString pbnDealProblem(const QString& value);

// The [Deal] value of a deal, hands clockwise from `firstPlayer` (1..4); a
// hand without cards is "-", a partly known hand has the cards it has.
QString pbnDeal(const deal::DealTable& deal, int firstPlayer);

}  // namespace handrecord
