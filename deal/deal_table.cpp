#include "deal/deal_table.h"

#include <QStringList>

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

std::optional<DealTable> DealTable::fromText(const QString& text) {
  const QStringList hands = text.split(u' ');
  if (hands.size() != 4) return std::nullopt;
  DealTable table;
  for (int player = North; player <= South; ++player) {
    const QString& hand = hands.at(player - 1);
    if (!hand.startsWith(playerLetter(player) + u':')) return std::nullopt;
    const QStringList suits = hand.mid(2).split(u'.');
    if (suits.size() != 4) return std::nullopt;
    for (int row = 1; row <= 4; ++row)
      for (QChar c : suits.at(row - 1)) {
        const int rank = CardToInt(c);
        if (rank == 0) return std::nullopt;
        table.setHolder(suitOfRow(row), rank, player);
      }
  }
  return table;
}

}  // namespace deal
