#pragma once
// Seats, strains and vulnerability between PBN's letters and the program's
// Danish forms. PBN names seats N, E, S, W and lists them clockwise; the
// program numbers players 1..4 as North, West, East, South.

#include <QString>

namespace handrecord {

// The player 1..4 of a PBN seat letter N, E, S, W in any case, blanks
// around it ignored; 0 for anything else.
int playerOfPbnSeat(QStringView seat);

// "N", "E", "S", "W" for players 1..4.
QString pbnSeatOf(int player);

// The player `steps` seats clockwise after player (1..4).
int clockwiseFrom(int player, int steps);

// How many seats clockwise `to` sits after `from` (0..3).
int clockwiseSteps(int from, int to);

// The player 1..4 of a Danish dealer letter N, Ø, S, V (upper case); 0 else.
int playerOfDanishLetter(QChar letter);

// The Danish vulnerability ("Ingen", "NS", "ØV", "Alle") of a PBN value:
// None, Love, -, NS, N-S, EW, E-W, All, Both in any case, blanks around it
// ignored; "" for anything else.
QString danishVulnerability(const QString& pbnValue);

// "S/ØV": the Danish letter of the dealer (1..4), '/' and the Danish zone,
// which may be empty ("S/"). The twenty texts a game can show are shared,
// not made again for every game of a file.
QString danishDealerZone(int dealer, const QString& zone);

// The PBN vulnerability (None, NS, EW, All) of a Danish one; "" for anything else.
QString pbnVulnerability(const QString& danish);

// The Danish side of a PBN side or seat: "NS" -> "NS", "EW" -> "ØV",
// "N" -> "N", "E" -> "Ø"; "" for anything else.
QString danishSide(QStringView pbnSide);

}  // namespace handrecord
