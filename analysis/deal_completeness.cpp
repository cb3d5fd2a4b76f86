#include "analysis/deal_completeness.h"

#include "deal/numbering.h"

namespace analysis {

bool isCompleteDeal(const deal::DealTable& deal) {
  for (int player = deal::North; player <= deal::South; ++player)
    if (deal.cardCount(player) != 13) return false;
  return true;
}

}  // namespace analysis
