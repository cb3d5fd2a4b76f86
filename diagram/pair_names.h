#pragma once
// The name fields of the two pairs: "North - South" and "East - West", two
// names around the separator " - " (a blank, a hyphen, a blank).

#include <QString>

namespace diagram {

// The text with its two names swapped around the first " - " ("Hansen -
// Jensen" gives "Jensen - Hansen", "A - B - C" gives "B - C - A"); a text
// without the separator comes back unchanged. Blanks are not trimmed.
QString SwapPlayers(const QString& Players);

// The two name fields after the deal has turned one seat clockwise: the new
// North and South are the old West and East, the new East and West the old
// North and South. A field that was empty stays empty; a name that is not
// found (a field without " - ") is empty.
struct PairNames {
  QString northSouth;
  QString eastWest;
};
PairNames rotatedPairNames(const PairNames& names);

}  // namespace diagram
