#include "analysis/dds_solver.h"

#include <algorithm>

#include "analysis/analysis_messages.h"
#include "analysis/dds_calls.h"
#include "analysis/deal_completeness.h"
#include "deal/numbering.h"

namespace analysis {

namespace {

static_assert(MaxTablesPerCall == dds::MaxTablesPerCall);

// libdds's hand numbers.
constexpr int DdsNorth = 0, DdsEast = 1, DdsSouth = 2, DdsWest = 3;

int ddsHandOfPlayer(int player) {
  switch (player) {
    case deal::North: return DdsNorth;
    case deal::East: return DdsEast;
    case deal::South: return DdsSouth;
    default: return DdsWest;
  }
}

int ddsHandOfSeat(Seat seat) {
  switch (seat) {
    case Seat::North: return DdsNorth;
    case Seat::East: return DdsEast;
    case Seat::South: return DdsSouth;
    case Seat::West: return DdsWest;
  }
  return DdsNorth;
}

// Suits run spades (0) to clubs (3), then no trumps (4).
int ddsSuitOf(int suit) { return deal::Spades - suit; }
int ddsStrainOf(Strain strain) {
  return strain == Strain::NoTrump ? 4 : 3 - static_cast<int>(strain);
}

int ddsVulnerabilityOf(Vulnerability v) {
  switch (v) {
    case Vulnerability::None: return 0;
    case Vulnerability::Both: return 1;
    case Vulnerability::NorthSouth: return 2;
    case Vulnerability::EastWest: return 3;
  }
  return 0;
}

dds::Holdings holdingsOf(const deal::DealTable& deal) {
  dds::Holdings holdings{};
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank) {
      const int player = deal.holder(suit, rank);
      if (player != deal::Nobody) holdings[ddsHandOfPlayer(player)][ddsSuitOf(suit)] |= 1u << rank;
    }
  return holdings;
}

TrickTable tableOf(const dds::Tricks& tricks) {
  TrickTable table;
  for (Seat seat : AllSeats)
    for (Strain strain : AllStrains)
      table.setTricks(seat, strain, tricks[ddsStrainOf(strain)][ddsHandOfSeat(seat)]);
  return table;
}

dds::Tricks tricksOf(const TrickTable& table) {
  dds::Tricks tricks{};
  for (Seat seat : AllSeats)
    for (Strain strain : AllStrains)
      tricks[ddsStrainOf(strain)][ddsHandOfSeat(seat)] = table.tricks(seat, strain);
  return tricks;
}

Strain strainOfDenom(int denom) {
  switch (denom) {
    case 1: return Strain::Spades;
    case 2: return Strain::Hearts;
    case 3: return Strain::Diamonds;
    case 4: return Strain::Clubs;
    default: return Strain::NoTrump;
  }
}

ParContract contractOf(const dds::Contract& c) {
  static constexpr Seat seats[] = {Seat::North, Seat::East, Seat::South, Seat::West};
  ParContract contract;
  contract.level = c.level;
  contract.strain = strainOfDenom(c.denom);
  // Par only ever doubles a sacrifice.
  contract.doubled = c.underTricks > 0;
  contract.result = c.underTricks > 0 ? -c.underTricks : c.overTricks;
  if (c.seats >= 0 && c.seats <= 3) {
    contract.seat = seats[c.seats];
    contract.side = sideOf(seats[c.seats]);
  } else {
    contract.side = c.seats == 4 ? Side::NorthSouth : Side::EastWest;
  }
  return contract;
}

ParResult parResultOf(const dds::Par& par) {
  ParResult result;
  result.score = par.score;
  // A passed-out deal still carries a placeholder contract.
  if (par.score == 0) return result;
  for (int i = 0; i < par.number; ++i) result.contracts.push_back(contractOf(par.contracts[i]));
  std::stable_sort(result.contracts.begin(), result.contracts.end(),
                   [](const ParContract& a, const ParContract& b) {
                     if (a.strain != b.strain) return a.strain < b.strain;
                     return a.level < b.level;
                   });
  return result;
}

}  // namespace

TableOutcome solveTable(const deal::DealTable& deal) {
  if (!isCompleteDeal(deal)) return {std::nullopt, messages::dealNotComplete()};
  dds::Tricks tricks{};
  const int code = dds::calcTable(holdingsOf(deal), tricks);
  if (code != dds::noFault()) return {std::nullopt, messages::solverFault(dds::errorText(code))};
  return {tableOf(tricks), {}};
}

BatchOutcome solveTables(const std::vector<deal::DealTable>& deals, const BatchProgress& progress,
                         const std::atomic<bool>* cancel, int chunkSize) {
  chunkSize = std::clamp(chunkSize, 1, MaxTablesPerCall);
  BatchOutcome outcome;
  outcome.tables.resize(deals.size());
  std::vector<size_t> complete;
  for (size_t i = 0; i < deals.size(); ++i)
    if (isCompleteDeal(deals[i])) complete.push_back(i);

  const int total = static_cast<int>(deals.size());
  int done = total - static_cast<int>(complete.size());
  std::array<dds::Holdings, MaxTablesPerCall> in;
  std::array<dds::Tricks, MaxTablesPerCall> out;
  for (size_t start = 0; start < complete.size(); start += chunkSize) {
    if (cancel && cancel->load()) {
      outcome.cancelled = true;
      return outcome;
    }
    const int count = static_cast<int>(std::min<size_t>(chunkSize, complete.size() - start));
    for (int k = 0; k < count; ++k) in[k] = holdingsOf(deals[complete[start + k]]);
    const int code = dds::calcTables(in.data(), count, out.data());
    if (code != dds::noFault()) {
      outcome.error = messages::solverFault(dds::errorText(code));
      return outcome;
    }
    for (int k = 0; k < count; ++k) outcome.tables[complete[start + k]] = tableOf(out[k]);
    done += count;
    if (progress) progress(done, total);
  }
  return outcome;
}

ParResult parOf(const TrickTable& table, const ParConditions& conditions) {
  const int vulnerable = ddsVulnerabilityOf(conditions.vulnerability);
  if (conditions.dealer)
    return parResultOf(dds::dealerPar(tricksOf(table), ddsHandOfSeat(*conditions.dealer), vulnerable));
  return parResultOf(dds::sidesParNorthSouthFirst(tricksOf(table), vulnerable));
}

}  // namespace analysis
