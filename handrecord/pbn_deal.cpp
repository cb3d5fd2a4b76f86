#include "handrecord/pbn_deal.h"

#include <array>
#include <bit>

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

// What each ASCII character of a hand is, for the check of a sound deal: the
// rank of a card letter (2..14), 1 for the dot that ends a suit, 0 for any
// other; and how far a dot moves the bits of the suit that follows.
struct HandCharacter {
  qint8 kind = 0;
  qint8 suitStep = 0;
};
constexpr std::array<HandCharacter, 128> handTable = [] {
  std::array<HandCharacter, 128> table{};
  for (int c = 0; c < 128; ++c) table[c].kind = rankTable[c];
  table['.'] = {1, 16};
  return table;
}();

int rankOfLetter(QChar letter) { return letter.unicode() < 128 ? rankTable[letter.unicode()] : 0; }

QString cardName(int suit, int rank) { return QString(deal::suitSymbol(suit)) + IntToCard(rank); }

// Reads one hand ("AKQ4.J2.T98.732") for player into table; "" or a problem.
QString readHand(QStringView hand, int player, deal::DealTable& table, const QString& value) {
  if (hand.count(u'.') != 3) return messages::dealForm(value);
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

// The first seat (0 for none) and the hands of a [Deal] value, split at runs
// of blanks; `count` is 5 for more than four.
struct DealHands {
  int first = 0;
  QStringView hands[4];
  int count = 0;

  bool isFourHands() const { return first && count == 4; }
};

DealHands handsOf(const QString& value) {
  DealHands split;
  const QStringView text = trimmedValue(value);
  split.first = text.size() >= 2 && text[1] == u':' ? playerOfPbnSeat(text.first(1)) : 0;
  for (qsizetype i = split.first ? 2 : text.size(); i < text.size();) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const qsizetype start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i == start) break;
    if (split.count == 4) {
      split.count = 5;
      break;
    }
    split.hands[split.count++] = text.sliced(start, i - start);
  }
  return split;
}

bool isHandNotGiven(QStringView hand) { return hand.size() == 1 && hand[0] == u'-'; }

// Whether readPbnDeal finds nothing wrong with the value, told in one pass
// over it with bits and without a branch on the letters, which come in no
// order a branch could guess. It splits the hands as handsOf does, in the
// same pass: the row of every game of a file asks this, and a second pass
// over the value costs that listing more than the few lines repeated. Each suit has 16 bits, spades highest: a card
// sets the bit of its rank (2..14), a dot bit 1 of the suit it ends, any
// other ASCII character bit 0; a character past ASCII makes the deal unsound.
bool isSoundDeal(const QString& value) {
  constexpr quint64 rankBits = 0x7ffc'7ffc'7ffc'7ffcULL;
  constexpr quint64 otherBits = 0x0001'0001'0001'0001ULL;
  const QStringView text = trimmedValue(value);
  if (text.size() < 2 || text[1] != u':' || !playerOfPbnSeat(text.first(1))) return false;
  const QChar* p = text.data() + 2;
  const QChar* const end = text.data() + text.size();
  quint64 dealt = 0;
  int hands = 0;
  for (;;) {
    while (p < end && isSpace(*p)) ++p;
    if (p == end) break;
    if (++hands > 4) return false;
    const QChar* const start = p;
    quint64 set = 0, twice = 0;
    char16_t wide = 0;  // any character past ASCII makes the hand unsound
    int suitBase = 48;
    for (; p < end && !isSpace(*p); ++p) {
      const char16_t c = p->unicode();
      wide |= c & 0xff80;
      const HandCharacter h = handTable[c & 127];
      const quint64 bit = quint64(1) << ((suitBase + h.kind) & 63);
      twice |= set & bit;
      set |= bit;
      suitBase -= h.suitStep;  // past the fourth suit the bits wrap, and the count of dots refuses the hand
    }
    if (isHandNotGiven(QStringView(start, p))) continue;
    const quint64 cards = set & rankBits;
    const bool fourSuits = suitBase == 0;  // three dots
    if (!fourSuits || wide || twice || (set & otherBits) || (cards & dealt) || std::popcount(cards) > 13)
      return false;
    dealt |= cards;
  }
  return hands == 4;
}

}  // namespace

PbnDealReading readPbnDeal(const QString& value) {
  PbnDealReading reading;
  const DealHands split = handsOf(value);
  if (!split.isFourHands()) {
    reading.problem = messages::dealForm(value);
    return reading;
  }
  for (int i = 0; i < 4 && reading.problem.isEmpty(); ++i) {
    if (isHandNotGiven(split.hands[i])) continue;
    reading.problem = readHand(split.hands[i], clockwiseFrom(split.first, i), reading.deal, value);
  }
  return reading;
}

QString pbnDealProblem(const QString& value) {
  if (isSoundDeal(value)) return {};
  return readPbnDeal(value).problem;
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
