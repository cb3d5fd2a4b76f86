#pragma once
// The par result of a deal: the score both sides reach with perfect bidding
// and play, and the contracts that give it.

#include <optional>
#include <vector>

#include "analysis/trick_table.h"

namespace analysis {

struct ParContract {
  int level = 1;  // 1..7
  Strain strain = Strain::NoTrump;
  bool doubled = false;
  Side side = Side::NorthSouth;
  std::optional<Seat> seat;  // the only declarer; nothing when either of side may declare
  int result = 0;            // tricks over the contract (> 0) or down (< 0)

  friend bool operator==(const ParContract&, const ParContract&) = default;
};

struct ParResult {
  int score = 0;  // from North–South's side
  // Ordered by strain (clubs to no trumps), then level; empty when par is to
  // pass the deal out.
  std::vector<ParContract> contracts;

  bool passedOut() const { return contracts.empty(); }
  friend bool operator==(const ParResult&, const ParResult&) = default;
};

}  // namespace analysis
