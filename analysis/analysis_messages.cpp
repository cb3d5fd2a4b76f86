#include "analysis/analysis_messages.h"

using namespace Qt::StringLiterals;

namespace analysis::messages {

QString solverFault(const QString& ddsText) { return u"Double dummy-beregningen fejlede: %1"_s.arg(ddsText); }

QString dealNotComplete() { return u"Spillet er ikke komplet (52 kort, 13 til hver hånd)"_s; }

}  // namespace analysis::messages
