#include "paste/game_fields.h"

#include "deal/dealer_zone.h"

using namespace Qt::StringLiterals;

namespace paste {

QString boardText(const BoardFacts& facts) {
  return facts.board ? QString::number(*facts.board) : QString();
}

QString dealerZoneText(const BoardFacts& facts) {
  int dealer = facts.dealer;
  QString vulnerability = facts.vulnerability;
  if (facts.board && (dealer == deal::Nobody || vulnerability.isEmpty())) {
    // "S/ØV": the dealer letter, a slash, the vulnerability.
    const QString cycle = deal::dealerZoneOfBoard(*facts.board);
    if (dealer == deal::Nobody) {
      for (int player = deal::North; player <= deal::South; ++player)
        if (cycle.startsWith(deal::playerLetter(player))) dealer = player;
    }
    if (vulnerability.isEmpty()) vulnerability = cycle.mid(cycle.indexOf(u'/') + 1);
  }
  if (dealer == deal::Nobody) return QString();
  return deal::playerLetter(dealer) + u'/' + vulnerability;
}

QString pairText(const QString& first, const QString& second) {
  if (first.isEmpty()) return second;
  if (second.isEmpty()) return first;
  return first + u" - "_s + second;
}

}  // namespace paste
