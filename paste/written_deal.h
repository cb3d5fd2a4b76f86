#pragma once
// Hands as a text writes them, and the check that turns them into a deal or
// says why they are no whole, consistent deal.

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "deal/deal_table.h"

namespace paste {

// One hand as written: the ranks of each suit (index 1..4, clubs to spades)
// in the order read. A card written twice stays twice, so it can be reported.
struct WrittenHand {
  std::array<QList<int>, 5> ranks;

  int cardCount() const;
  friend bool operator==(const WrittenHand&, const WrittenHand&) = default;
};

// The hands of one game by player (index deal::North..deal::South); a seat
// the text leaves out has no hand.
struct WrittenDeal {
  std::array<std::optional<WrittenHand>, 5> hands;

  // The seats that hold at least one card.
  int handCount() const;
};

// The deal, or the problem that stops it (then the deal is empty).
struct CheckedDeal {
  deal::DealTable deal;
  QString problem;
};

// The deal the written hands give when every card stands at most once, no
// hand holds more than 13 cards and every hand holds 13 or none. Three hands
// of 13 and a fourth not written give the fourth the remaining cards.
// Otherwise the problem names the first fault found: a card twice, a hand
// over 13, a hand short of 13.
CheckedDeal checkDeal(const WrittenDeal& written);

}  // namespace paste
