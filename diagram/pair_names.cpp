#include "diagram/pair_names.h"

using namespace Qt::StringLiterals;

namespace diagram {
namespace {

const QString Separator = u" - "_s;

struct TwoNames {
  QString first;
  QString second;
};

// The names before and after the first separator; both empty without one.
TwoNames splitNames(const QString& text) {
  const qsizetype at = text.indexOf(Separator);
  if (at < 0) return {};
  return {text.left(at), text.mid(at + Separator.size())};
}

}  // namespace

QString SwapPlayers(const QString& Players) {
  const qsizetype at = Players.indexOf(Separator);
  if (at < 0) return Players;
  return Players.mid(at + Separator.size()) + Separator + Players.left(at);
}

PairNames rotatedPairNames(const PairNames& names) {
  const TwoNames ns = splitNames(names.northSouth);  // North, South
  const TwoNames ew = splitNames(names.eastWest);    // East, West
  PairNames rotated;
  if (!names.northSouth.isEmpty()) rotated.northSouth = ew.second + Separator + ew.first;
  if (!names.eastWest.isEmpty()) rotated.eastWest = ns.first + Separator + ns.second;
  return rotated;
}

}  // namespace diagram
