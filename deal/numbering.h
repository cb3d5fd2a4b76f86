#pragma once
// Players, suits and ranks as every part of the program numbers them.
//
// Players 1..4 are North, West, East, South: the reading order of a printed
// diagram (top, left, right, bottom), not the order of play. 0 is nobody.
// Suits 1..4 are clubs, diamonds, hearts, spades (ascending rank); displays
// list them from spades down, so display row r shows suit 5 - r.
// Ranks 2..14, 14 the ace.

#include <QChar>
#include <QString>

namespace deal {

constexpr int Nobody = 0;
constexpr int North = 1;
constexpr int West = 2;
constexpr int East = 3;
constexpr int South = 4;

constexpr int Clubs = 1;
constexpr int Diamonds = 2;
constexpr int Hearts = 3;
constexpr int Spades = 4;

constexpr int MinRank = 2;
constexpr int MaxRank = 14;

constexpr char16_t SpadeSymbol = u'\u2660';
constexpr char16_t HeartSymbol = u'\u2665';
constexpr char16_t DiamondSymbol = u'\u2666';
constexpr char16_t ClubSymbol = u'\u2663';

// The suit symbol of suit 1..4.
inline QChar suitSymbol(int suit) {
  static constexpr char16_t symbols[] = {u'?', ClubSymbol, DiamondSymbol, HeartSymbol, SpadeSymbol};
  return QChar(suit >= 1 && suit <= 4 ? symbols[suit] : u'?');
}

// The suit shown in display row 1..4 (spades first).
constexpr int suitOfRow(int row) { return 5 - row; }

// "N", "V", "Ø", "S" for players 1..4.
inline QString playerLetter(int player) {
  switch (player) {
    case 1: return QStringLiteral("N");
    case 2: return QStringLiteral("V");
    case 3: return QStringLiteral("\u00d8");
    case 4: return QStringLiteral("S");
    default: return QString::fromUtf16(u"");
  }
}

// "Nord", "Vest", "Øst", "Syd" for players 1..4.
inline QString playerName(int player) {
  static const char16_t* names[] = {u"", u"Nord", u"Vest", u"\u00d8st", u"Syd"};
  return QString::fromUtf16(player >= 1 && player <= 4 ? names[player] : names[0]);
}

}  // namespace deal
