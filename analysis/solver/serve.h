#pragma once
// `trumfelo-dd --serve`: the worker process of the window's double-dummy
// analyses. Reads requests from in, one a line, and writes one answer line
// for each to out (worker_protocol.h), flushed at once, until in ends.
// Requests that are already waiting when a solve starts are solved together
// (up to mostAtOnce), so a list of games keeps every core busy; their answers
// still come one a line, in the order asked.

#include <cstdio>
#include <functional>
#include <vector>

#include "analysis/solver_types.h"
#include "deal/deal_table.h"

namespace analysis {

// One outcome per deal, in order.
using TablesSolver = std::function<std::vector<TableOutcome>(const std::vector<deal::DealTable>&)>;

// Answers with solve's tables and libdds's par under every condition. A line
// that is no request is answered "error 0 …", which the window reads as a
// fault. Returns 0 when in ends, 1 when out cannot be written.
int serveRequests(int in, std::FILE* out, const TablesSolver& solve, int mostAtOnce);

// The worker ends with the process that started it, even one killed hard.
void endWithParent();

}  // namespace analysis
