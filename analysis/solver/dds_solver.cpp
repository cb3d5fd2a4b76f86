#include "analysis/solver/dds_solver.h"

#include <algorithm>
#include <thread>

#include "analysis/analysis_messages.h"
#include "analysis/solver/dds_calls.h"
#include "analysis/deal_completeness.h"
#include "deal/numbering.h"
#include "deal/vocabulary.h"

namespace analysis {

namespace {

static_assert(MaxTablesPerCall == dds::MaxTablesPerCall);

dds::Holdings holdingsOf(const deal::DealTable& deal) {
  dds::Holdings holdings{};
  for (deal::Suit suit : deal::AllSuits)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank)
      if (const std::optional<Seat> seat = deal.holder(suit, rank))
        holdings[deal::ddsHand(*seat)][deal::ddsSuit(suit)] |= 1u << rank;
  return holdings;
}

TrickTable tableOf(const dds::Tricks& tricks) {
  TrickTable table;
  for (Seat seat : AllSeats)
    for (Strain strain : AllStrains)
      table.setTricks(seat, strain, tricks[deal::ddsStrain(strain)][deal::ddsHand(seat)]);
  return table;
}

dds::Tricks tricksOf(const TrickTable& table) {
  dds::Tricks tricks{};
  for (Seat seat : AllSeats)
    for (Strain strain : AllStrains)
      tricks[deal::ddsStrain(strain)][deal::ddsHand(seat)] = table.tricks(seat, strain);
  return tricks;
}

ParContract contractOf(const dds::Contract& c) {
  ParContract contract;
  contract.level = c.level;
  contract.strain = deal::strainOfDdsDenomination(c.denom).value_or(Strain::NoTrump);
  // Par only ever doubles a sacrifice.
  contract.doubled = c.underTricks > 0;
  contract.result = c.underTricks > 0 ? -c.underTricks : c.overTricks;
  // Seats 0..3 are a hand; 4 is North–South, 5 East–West.
  contract.seat = deal::seatOfDdsHand(c.seats);
  if (contract.seat) contract.side = sideOf(*contract.seat);
  else contract.side = c.seats == 4 ? Side::NorthSouth : Side::EastWest;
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
                     if (a.strain != b.strain)
                       return deal::biddingRank(a.strain) < deal::biddingRank(b.strain);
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

std::vector<TableOutcome> solveAll(const std::vector<deal::DealTable>& deals) {
  if (deals.size() == 1) return {solveTable(deals.front())};
  const BatchOutcome batch = solveTables(deals);
  std::vector<TableOutcome> outcomes;
  for (size_t i = 0; i < deals.size(); ++i) {
    if (batch.tables[i]) outcomes.push_back({batch.tables[i], {}});
    else outcomes.push_back({std::nullopt, batch.error.isEmpty() ? messages::dealNotComplete() : batch.error});
  }
  return outcomes;
}

int dealsAtOnce() { return std::clamp(int(std::thread::hardware_concurrency()), 4, MaxTablesPerCall); }

ParResult parOf(const TrickTable& table, const ParConditions& conditions) {
  const int vulnerable = deal::ddsVulnerability(conditions.vulnerability);
  if (conditions.dealer)
    return parResultOf(dds::dealerPar(tricksOf(table), deal::ddsHand(*conditions.dealer), vulnerable));
  return parResultOf(dds::sidesParNorthSouthFirst(tricksOf(table), vulnerable));
}

DealAnalysis analysisOf(const TrickTable& table) {
  DealAnalysis analysis{table, {}};
  for (int i = 0; i < ParConditionCount; ++i) analysis.pars[i] = parOf(table, conditionsAt(i));
  return analysis;
}

}  // namespace analysis
