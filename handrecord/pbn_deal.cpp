#include "handrecord/pbn_deal.h"

#include <array>

#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"
#include "handrecord/pbn_words.h"

namespace handrecord {

namespace {

constexpr char rankLetters[] = "23456789TJQKA";  // ranks 2..14

// The rank of every ASCII character that is a card letter, any case; 0 for
// the others. A table, as a deal's letters come in no order a branch could
// guess.
constexpr std::array<qint8, 128> rankTable = [] {
  std::array<qint8, 128> table{};
  for (int digit = 2; digit <= 9; ++digit) table['0' + digit] = qint8(digit);
  const char letters[] = "TJQKA";
  for (int i = 0; i < 5; ++i) {
    table[letters[i]] = qint8(10 + i);
    table[letters[i] - 'A' + 'a'] = qint8(10 + i);
  }
  return table;
}();

int rankOfLetter(QChar letter) { return letter.unicode() < 128 ? rankTable[letter.unicode()] : 0; }

QString cardName(int suit, int rank) { return QString(deal::suitSymbol(suit)) + IntToCard(rank); }

// Reads one hand ("AKQ4.J2.T98.732") for player into table; "" or a problem.
QString readHand(QStringView hand, int player, deal::DealTable& table, const QString& value) {
  // A hand is 16 letters or so: counted in place rather than by a call.
  int dots = 0;
  for (const QChar letter : hand) dots += letter == u'.';
  if (dots != 3) return messages::dealForm(value);
  int cards = 0;
  int row = 1;
  for (const QChar letter : hand) {
    if (letter == u'.') {
      ++row;
      continue;
    }
    const int suit = deal::suitOfRow(row);
    const int rank = rankOfLetter(letter);
    if (!rank) return messages::notACard(QString(letter));
    const int holder = table.holder(suit, rank);
    if (holder == player) return messages::cardTwiceInHand(cardName(suit, rank), deal::playerName(player));
    if (holder) return messages::cardInTwoHands(cardName(suit, rank));
    table.setHolder(suit, rank, player);
    ++cards;
  }
  if (cards > 13) return messages::handOver13(deal::playerName(player), cards);
  return {};
}

bool isSpace(QChar c) { return c.unicode() <= u' '; }

}  // namespace

PbnDealReading readPbnDeal(const QString& value) {
  PbnDealReading reading;
  const QStringView text = trimmedValue(value);
  const int first = text.size() >= 2 && text[1] == u':' ? playerOfPbnSeat(text.first(1)) : 0;
  // The four hands, split at runs of blanks.
  QStringView hands[4];
  int count = 0;
  for (qsizetype i = first ? 2 : text.size(); i < text.size();) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const qsizetype start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i == start) break;
    if (count == 4) {
      count = 5;
      break;
    }
    hands[count++] = text.sliced(start, i - start);
  }
  if (!first || count != 4) {
    reading.problem = messages::dealForm(value);
    return reading;
  }
  for (int i = 0; i < 4 && reading.problem.isEmpty(); ++i) {
    if (hands[i].size() == 1 && hands[i][0] == u'-') continue;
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
