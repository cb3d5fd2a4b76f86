#include "handrecord/pbn_seats.h"

#include "deal/numbering.h"

using namespace Qt::StringLiterals;

namespace handrecord {

namespace {

constexpr int clockwise[4] = {deal::North, deal::East, deal::South, deal::West};

int clockwiseIndex(int player) {
  for (int i = 0; i < 4; ++i)
    if (clockwise[i] == player) return i;
  return 0;
}

}  // namespace

int playerOfPbnSeat(const QString& seat) {
  const QString s = seat.trimmed().toUpper();
  if (s == u"N") return deal::North;
  if (s == u"E") return deal::East;
  if (s == u"S") return deal::South;
  if (s == u"W") return deal::West;
  return deal::Nobody;
}

QString pbnSeatOf(int player) {
  switch (player) {
    case deal::North: return u"N"_s;
    case deal::East: return u"E"_s;
    case deal::South: return u"S"_s;
    case deal::West: return u"W"_s;
    default: return {};
  }
}

int clockwiseFrom(int player, int steps) { return clockwise[(clockwiseIndex(player) + steps % 4 + 4) % 4]; }

int clockwiseSteps(int from, int to) { return (clockwiseIndex(to) - clockwiseIndex(from) + 4) % 4; }

int playerOfDanishLetter(QChar letter) {
  for (int player = 1; player <= 4; ++player)
    if (deal::playerLetter(player) == QString(letter)) return player;
  return deal::Nobody;
}

QString danishVulnerability(const QString& pbnValue) {
  const QString v = pbnValue.trimmed().toUpper();
  if (v == u"NONE" || v == u"LOVE" || v == u"-") return u"Ingen"_s;
  if (v == u"NS" || v == u"N-S") return u"NS"_s;
  if (v == u"EW" || v == u"E-W") return u"\u00d8V"_s;
  if (v == u"ALL" || v == u"BOTH") return u"Alle"_s;
  return {};
}

QString pbnVulnerability(const QString& danish) {
  if (danish == u"Ingen") return u"None"_s;
  if (danish == u"NS") return u"NS"_s;
  if (danish == u"\u00d8V") return u"EW"_s;
  if (danish == u"Alle") return u"All"_s;
  return {};
}

QString danishSide(const QString& pbnSide) {
  const QString s = pbnSide.trimmed().toUpper();
  if (s == u"NS") return u"NS"_s;
  if (s == u"EW") return u"\u00d8V"_s;
  const int player = playerOfPbnSeat(s);
  return player ? deal::playerLetter(player) : QString();
}

}  // namespace handrecord
