#pragma once
// A PBN game as the Diagram tab shows it.
//
//   [Deal]                    the deal (any first seat; "-" is a hand not given)
//   [Board]                   the board number
//   [Dealer] [Vulnerable]     "S/ØV"; a missing tag comes from the board table
//                             when the game has a board number; a dealer alone
//                             is "S/", a vulnerability alone is not shown
//   [Date]                    "5. maj 2023", "maj 2023", "2023"; a "?" date
//                             with a commentary {Dato: TEXT} gives TEXT
//   [Event]                   the event
//   [North] [South]           "Berg - Dahl", an unknown name left out
//   [East] [West]             "Holm - Krog"
//   [Auction] and its calls   the auction memo, the first row starting with
//                             the dealer's call
//   [Note] after [Auction]    the notes memo, "*1: text"
//
// "?" (or nothing) stands for an unknown value everywhere. A [Dealer] or
// [Vulnerable] tag of unknown value is there all the same: only a missing tag
// is taken from the board table.

#include <optional>

#include <QString>

#include "deal/game_contents.h"
#include "handrecord/pbn_file.h"

namespace handrecord {

struct PbnContents {
  deal::GameContents contents;
  // The first problem that keeps the game from loading, by line: a broken
  // tag, string or commentary, no [Deal], a deal that cannot be read, an
  // unknown dealer, vulnerability or auction seat, a call that is no call.
  std::optional<PbnProblem> problem;
  // The problem as the user sees it ("Spil 7, linje 123: ♠K står på to
  // hænder"); "" when the game loads.
  QString message;
};

// What the game shows on the Diagram tab, or why it cannot be shown.
PbnContents gameContents(const PbnGame& game);

// What a list row needs, read cheaply: the board, dealer and vulnerability,
// and the first problem among the text's own, the deal's, the dealer's and
// the vulnerability's (the cards, auction, date and names are not read).
PbnContents gameSummary(const PbnGame& game);

}  // namespace handrecord
