#include "analysis/dd_file.h"

#include "analysis/deal_completeness.h"
#include "analysis/par_conditions.h"
#include "analysis/pbn_dd_tags.h"
#include "handrecord/pbn_contents.h"
#include "handrecord/pbn_deal.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"
#include "handrecord/pbn_tag_edit.h"

using namespace Qt::StringLiterals;

namespace analysis {

namespace {

bool isUnknown(const QString& value) {
  const QString v = value.trimmed();
  return v.isEmpty() || v == u"?";
}

// The problem of a [Deal] value that cannot be read, as the user sees it;
// "" when the deal reads (complete or not) or is not given.
QString dealProblem(const handrecord::PbnGame& game) {
  const handrecord::PbnTag* tag = game.tag(u"Deal"_s);
  if (!tag || isUnknown(tag->value)) return {};
  const handrecord::PbnDealReading reading = handrecord::readPbnDeal(tag->value);
  if (reading.problem.isEmpty()) return {};
  return handrecord::messages::gameProblem(game.tagValue(u"Board"_s).trimmed(), tag->line,
                                           reading.problem);
}

ParConditions conditionsOf(const handrecord::PbnGame& game, const QString& dealerZone) {
  ParConditions conditions = parConditionsOf(dealerZone);
  // A vulnerability without a dealer is not part of the dealer text.
  if (!conditions.dealer)
    conditions.vulnerability =
        vulnerabilityOf(handrecord::danishVulnerability(game.tagValue(u"Vulnerable"_s)));
  return conditions;
}

QList<handrecord::PbnTagSetting> tagsOf(const TrickTable& table, const ParResult& par) {
  return {
      {QString::fromUtf16(DoubleDummyTricksTag), doubleDummyTricksValue(table)},
      {QString::fromUtf16(OptimumResultTableTag), optimumResultTableValue(),
       optimumResultTableRows(table)},
      {QString::fromUtf16(ParContractTag), parContractValue(par)},
      {QString::fromUtf16(OptimumScoreTag), optimumScoreValue(par)},
  };
}

}  // namespace

DdFileReport addDoubleDummyTags(handrecord::PbnFile& file, const BatchProgress& progress,
                                const BatchSolver& solver) {
  DdFileReport report;
  std::vector<qsizetype> games;
  std::vector<deal::DealTable> deals;
  std::vector<ParConditions> conditions;
  for (qsizetype i = 0; i < file.games.size(); ++i) {
    const handrecord::PbnGame& game = file.games[i];
    const QString problem = dealProblem(game);
    if (!problem.isEmpty()) {
      report.problems << problem;
      continue;
    }
    const handrecord::PbnContents contents = handrecord::gameContents(game);
    if (!isCompleteDeal(contents.contents.deal)) continue;
    games.push_back(i);
    deals.push_back(contents.contents.deal);
    conditions.push_back(conditionsOf(game, contents.contents.dealerZone));
  }
  if (deals.empty()) return report;

  const BatchOutcome outcome = solver ? solver(deals, progress) : solveTables(deals, progress);
  report.solverError = outcome.error;
  for (size_t k = 0; k < deals.size() && k < outcome.tables.size(); ++k) {
    if (!outcome.tables[k]) continue;
    const TrickTable& table = *outcome.tables[k];
    handrecord::setPbnTags(file, games[k], tagsOf(table, parOf(table, conditions[k])));
    ++report.analysed;
  }
  return report;
}

}  // namespace analysis
