#pragma once
// The double-dummy solver libdds: one table, many tables, and par. libdds is
// set up at the first call; its solving calls are serialised, so any thread
// may call these functions at any time.

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "analysis/par_conditions.h"
#include "analysis/par_result.h"
#include "analysis/solver_types.h"
#include "analysis/worker_protocol.h"
#include "analysis/trick_table.h"
#include "deal/deal_table.h"

namespace analysis {

// The table of a complete deal through libdds's single-table call (all
// cores). No table and the message when the deal is not complete or libdds
// reports a fault.
TableOutcome solveTable(const deal::DealTable& deal);

// The tables of many deals through libdds's batch call, chunkSize deals
// (1..MaxTablesPerCall) per call, all cores. Between chunks, progress is told
// and the batch stops when cancel is set.
BatchOutcome solveTables(const std::vector<deal::DealTable>& deals,
                         const BatchProgress& progress = {},
                         const std::atomic<bool>* cancel = nullptr,
                         int chunkSize = MaxTablesPerCall);

// One outcome per deal, in order: one deal through the single-table call,
// several together through the batch call (all cores busy).
std::vector<TableOutcome> solveAll(const std::vector<deal::DealTable>& deals);

// How many deals the worker solves together at most: enough for every core,
// few enough that a list's progress moves in small steps.
int dealsAtOnce();

// The par result of a table: libdds's dealer-aware par when the conditions
// name a dealer, else the par of the sides as when North–South bid first.
ParResult parOf(const TrickTable& table, const ParConditions& conditions);

// The table with its par under every condition, as the worker answers it.
DealAnalysis analysisOf(const TrickTable& table);

}  // namespace analysis
