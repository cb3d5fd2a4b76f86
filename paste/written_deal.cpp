#include "paste/written_deal.h"

#include "deal/numbering.h"
#include "paste/paste_messages.h"

namespace paste {

int WrittenHand::cardCount() const {
  int count = 0;
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit) count += ranks[suit].size();
  return count;
}

int WrittenDeal::handCount() const {
  int count = 0;
  for (int player = deal::North; player <= deal::South; ++player)
    if (hands[player] && hands[player]->cardCount() > 0) ++count;
  return count;
}

CheckedDeal checkDeal(const WrittenDeal& written) {
  using namespace deal;
  const int given = written.handCount();
  DealTable table;
  // Spades first, so the first card reported is the one a reader sees first.
  for (int player = North; player <= South; ++player) {
    if (!written.hands[player]) continue;
    for (int suit = Spades; suit >= Clubs; --suit)
      for (int rank : written.hands[player]->ranks[suit]) {
        if (table.holder(suit, rank) != Nobody) return {DealTable(), duplicateCardMessage(given, suit, rank)};
        table.setHolder(suit, rank, player);
      }
  }
  int full = 0;
  int missing = Nobody;
  for (int player = North; player <= South; ++player) {
    const int count = table.cardCount(player);
    if (count > 13) return {DealTable(), tooManyCardsMessage(given, player, count)};
    if (count == 13) ++full;
    if (count == 0) missing = player;
  }
  if (full == 3 && missing != Nobody) {
    for (int suit = Clubs; suit <= Spades; ++suit)
      for (int rank = MinRank; rank <= MaxRank; ++rank)
        if (table.holder(suit, rank) == Nobody) table.setHolder(suit, rank, missing);
  }
  for (int player = North; player <= South; ++player) {
    const int count = table.cardCount(player);
    if (count != 0 && count != 13) return {DealTable(), tooFewCardsMessage(given, player, count)};
  }
  return {table, QString()};
}

}  // namespace paste
