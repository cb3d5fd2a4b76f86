#pragma once
// Every text the analysis area shows or writes, by name.

#include <QString>

namespace analysis::messages {

// The solver refused a deal or failed; ddsText is libdds's own text.
QString solverFault(const QString& ddsText);
QString dealNotComplete();

}  // namespace analysis::messages
