#include "deal/deal_table.h"

#include "deal/card_codec.h"
#include "deal/numbering.h"

namespace deal {

void DealTable::clear() {
  for (auto& suit : cells_) suit.fill(Nobody);
}

int DealTable::cardCount(int player) const {
  int count = 0;
  for (int suit = Clubs; suit <= Spades; ++suit)
    for (int rank = MinRank; rank <= MaxRank; ++rank)
      if (cells_[suit][rank] == player) ++count;
  return count;
}

int DealTable::dealtCount() const {
  int count = 0;
  for (int suit = Clubs; suit <= Spades; ++suit)
    for (int rank = MinRank; rank <= MaxRank; ++rank)
      if (cells_[suit][rank] != Nobody) ++count;
  return count;
}

QString DealTable::suitText(int player, int suit) const {
  QString text;
  for (int rank = MaxRank; rank >= MinRank; --rank)
    if (cells_[suit][rank] == player) text += IntToCard(rank);
  return text;
}

QString DealTable::toText() const {
  QString text;
  for (int player = North; player <= South; ++player) {
    if (player != North) text += u' ';
    text += playerLetter(player) + u':';
    for (int row = 1; row <= 4; ++row) {
      if (row != 1) text += u'.';
      text += suitText(player, suitOfRow(row));
    }
  }
  return text;
}

}  // namespace deal
