#pragma once
// Whether a deal can be analysed.

#include "deal/deal_table.h"

namespace analysis {

// True when all 52 cards are dealt, 13 to each player.
bool isCompleteDeal(const deal::DealTable& deal);

}  // namespace analysis
