#pragma once
// The values of the PBN tags that carry a double-dummy analysis.

#include <QString>
#include <QStringList>

#include "analysis/par_result.h"
#include "analysis/trick_table.h"

namespace analysis {

// The tag names, in the order they are written.
inline constexpr char16_t DoubleDummyTricksTag[] = u"DoubleDummyTricks";
inline constexpr char16_t OptimumResultTableTag[] = u"OptimumResultTable";
inline constexpr char16_t ParContractTag[] = u"ParContract";
inline constexpr char16_t OptimumScoreTag[] = u"OptimumScore";

// 20 lower-case hexadecimal digits: declarers N, S, E, W, each with strains
// NT, S, H, D, C ("9a7b8...").
QString doubleDummyTricksValue(const TrickTable& table);

// "Declarer;Denomination\2R;Result\2R"
QString optimumResultTableValue();

// The 20 rows of the result table in the order above: declarer, a blank,
// the strain right-aligned in two, a blank, the tricks right-aligned in two
// ("N NT  9", "N  S 10").
QStringList optimumResultTableRows(const TrickTable& table);

// Each par contract as side or seat, a blank, level, strain letter (C D H S
// NT), "X" when doubled and "+k"/"-k" when not made exactly, joined by "; "
// ("NS 4S", "EW 2S+1", "NS 4CX-1; NS 4DX-1"); "pass" when par is to pass.
QString parContractValue(const ParResult& par);

// The par score from North–South's side: "NS 620", "NS -100", "NS 0".
QString optimumScoreValue(const ParResult& par);

}  // namespace analysis
