#include "diagram/deal_moves.h"

#include <array>

#include "deal/numbering.h"

using namespace Qt::StringLiterals;

namespace diagram {

void swapHands(deal::DealTable& deal, int a, int b) {
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank) {
      const int holder = deal.holder(suit, rank);
      if (holder == a)
        deal.setHolder(suit, rank, b);
      else if (holder == b)
        deal.setHolder(suit, rank, a);
    }
}

void rotateDeal(deal::DealTable& deal) {
  // The new holder of the cards of nobody, North, West, East, South.
  static constexpr int next[] = {deal::Nobody, deal::East, deal::North, deal::South, deal::West};
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank)
      deal.setHolder(suit, rank, next[deal.holder(suit, rank)]);
}

QString rotatedDealerZone(const QString& text) {
  QString dealer;
  if (text.startsWith(u'N'))
    dealer = u"\u00d8"_s;
  else if (text.startsWith(u'\u00d8'))
    dealer = u"S"_s;
  else if (text.startsWith(u'S'))
    dealer = u"V"_s;
  else if (text.startsWith(u'V'))
    dealer = u"N"_s;
  QString zone = text.mid(2);
  if (zone == u"NS")
    zone = u"\u00d8V"_s;
  else if (zone == u"\u00d8V")
    zone = u"NS"_s;
  return dealer + u'/' + zone;
}

void dealAllMissing(deal::DealTable& deal, std::mt19937& random) {
  std::array<int, 5> held{};
  for (int player = deal::North; player <= deal::South; ++player)
    held[player] = deal.cardCount(player);
  const int undealt = 52 - deal.dealtCount();
  for (int left = undealt; left > 0; --left) {
    std::uniform_int_distribution<int> draw(1, left);
    int k = draw(random);
    int pickedSuit = 0;
    int pickedRank = 0;
    for (int suit = deal::Clubs; suit <= deal::Spades && pickedSuit == 0; ++suit)
      for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank)
        if (deal.holder(suit, rank) == deal::Nobody && --k == 0) {
          pickedSuit = suit;
          pickedRank = rank;
          break;
        }
    int receiver = deal::North;
    while (receiver <= deal::South && held[receiver] >= 13) ++receiver;
    // Only when four hands hold 13 or more, and then no card is left.
    if (receiver > deal::South || pickedSuit == 0) return;
    deal.setHolder(pickedSuit, pickedRank, receiver);
    ++held[receiver];
  }
}

}  // namespace diagram
