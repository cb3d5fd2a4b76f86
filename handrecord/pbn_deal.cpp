#include "handrecord/pbn_deal.h"

#include <QStringList>

#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"

namespace handrecord {

namespace {

constexpr char rankLetters[] = "23456789TJQKA";  // ranks 2..14

int rankOfLetter(QChar letter) {
  const char16_t c = letter.toUpper().unicode();
  for (int r = 0; r < 13; ++r)
    if (c == char16_t(rankLetters[r])) return r + 2;
  return 0;
}

QString cardName(int suit, int rank) { return QString(deal::suitSymbol(suit)) + IntToCard(rank); }

// Reads one hand ("AKQ4.J2.T98.732") for player into table; "" or a problem.
QString readHand(const QString& hand, int player, deal::DealTable& table, const QString& value) {
  const QStringList suits = hand.split(u'.');
  if (suits.size() != 4) return messages::dealForm(value);
  int cards = 0;
  for (int row = 1; row <= 4; ++row) {
    const int suit = deal::suitOfRow(row);
    for (const QChar letter : suits[row - 1]) {
      const int rank = rankOfLetter(letter);
      if (!rank) return messages::notACard(QString(letter));
      const int holder = table.holder(suit, rank);
      if (holder == player) return messages::cardTwiceInHand(cardName(suit, rank), deal::playerName(player));
      if (holder) return messages::cardInTwoHands(cardName(suit, rank));
      table.setHolder(suit, rank, player);
      ++cards;
    }
  }
  if (cards > 13) return messages::handOver13(deal::playerName(player), cards);
  return {};
}

}  // namespace

PbnDealReading readPbnDeal(const QString& value) {
  PbnDealReading reading;
  const QString text = value.trimmed();
  const int first = text.size() >= 2 && text[1] == u':' ? playerOfPbnSeat(text.first(1)) : 0;
  const QStringList hands = text.mid(2).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (!first || hands.size() != 4) {
    reading.problem = messages::dealForm(value);
    return reading;
  }
  for (int i = 0; i < 4 && reading.problem.isEmpty(); ++i) {
    if (hands[i] == u"-") continue;
    reading.problem = readHand(hands[i], clockwiseFrom(first, i), reading.deal, value);
  }
  return reading;
}

QString pbnDeal(const deal::DealTable& table, int firstPlayer) {
  QString value = pbnSeatOf(firstPlayer) + u':';
  for (int i = 0; i < 4; ++i) {
    const int player = clockwiseFrom(firstPlayer, i);
    if (i > 0) value += u' ';
    if (table.cardCount(player) == 0) {
      value += u'-';
      continue;
    }
    for (int row = 1; row <= 4; ++row) {
      if (row > 1) value += u'.';
      const int suit = deal::suitOfRow(row);
      for (int rank = deal::MaxRank; rank >= deal::MinRank; --rank)
        if (table.holder(suit, rank) == player) value += QLatin1Char(rankLetters[rank - 2]);
    }
  }
  return value;
}

}  // namespace handrecord
