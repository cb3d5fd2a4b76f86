#include "handrecord/pbn_seats.h"

#include <array>

#include "deal/numbering.h"
#include "handrecord/pbn_word_pool.h"
#include "handrecord/pbn_words.h"
#include "text/folded_words.h"

using namespace Qt::StringLiterals;
using text::isFoldedWord;

namespace handrecord {

namespace {

constexpr int clockwise[4] = {deal::North, deal::East, deal::South, deal::West};

int clockwiseIndex(int player) {
  for (int i = 0; i < 4; ++i)
    if (clockwise[i] == player) return i;
  return 0;
}

}  // namespace

int playerOfPbnSeat(QStringView seat) {
  const QStringView s = trimmedValue(seat);
  if (s.size() != 1) return deal::Nobody;
  switch (s[0].unicode()) {
    case u'N': case u'n': return deal::North;
    case u'E': case u'e': return deal::East;
    case u'S': case u's': return deal::South;
    case u'W': case u'w': return deal::West;
    default: return deal::Nobody;
  }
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
  const QStringView v = trimmedValue(pbnValue);
  auto is = [v](QStringView word) { return isFoldedWord(v, word); };
  if (is(u"none") || is(u"love") || is(u"-")) return u"Ingen"_s;
  if (is(u"ns") || is(u"n-s")) return u"NS"_s;
  if (is(u"ew") || is(u"e-w")) return u"\u00d8V"_s;
  if (is(u"all") || is(u"both")) return u"Alle"_s;
  return {};
}

QString danishDealerZone(int dealer, const QString& zone) {
  static const QString zones[] = {QString(), u"Ingen"_s, u"NS"_s, u"\u00d8V"_s, u"Alle"_s};
  static const auto texts = [] {
    std::array<std::array<QString, std::size(zones)>, 4> made;
    for (int player = 1; player <= 4; ++player)
      for (std::size_t z = 0; z < std::size(zones); ++z)
        made[player - 1][z] = WordPool::held(deal::playerLetter(player) + u'/' + zones[z]);
    return made;
  }();
  if (dealer < 1 || dealer > 4) return {};
  for (std::size_t z = 0; z < std::size(zones); ++z)
    if (zones[z].size() == zone.size() && zones[z] == zone) return texts[dealer - 1][z];
  return deal::playerLetter(dealer) + u'/' + zone;
}

QString pbnVulnerability(const QString& danish) {
  if (danish == u"Ingen") return u"None"_s;
  if (danish == u"NS") return u"NS"_s;
  if (danish == u"\u00d8V") return u"EW"_s;
  if (danish == u"Alle") return u"All"_s;
  return {};
}

QString danishSide(QStringView pbnSide) {
  const QStringView s = trimmedValue(pbnSide);
  if (isFoldedWord(s, u"ns")) return u"NS"_s;
  if (isFoldedWord(s, u"ew")) return u"\u00d8V"_s;
  const int player = playerOfPbnSeat(pbnSide);
  return player ? deal::playerLetter(player) : QString();
}

}  // namespace handrecord
