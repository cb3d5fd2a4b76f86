#pragma once
// The deal: who holds each of the 52 cards.

#include <array>
#include <optional>

#include <QString>

namespace deal {

// One holder (0..4) per card, indexed by suit 1..4 and rank 2..14. Exactly
// one cell per card, so a card never belongs to two players; the table itself
// enforces no count. Walks run suit 1..4 outside, rank 2..14 inside.
class DealTable {
 public:
  int holder(int suit, int rank) const { return cells_[suit][rank]; }
  void setHolder(int suit, int rank, int player) { cells_[suit][rank] = player; }

  // Sets every cell to 0.
  void clear();

  // Cards held by player (1..4); cards dealt to anybody.
  int cardCount(int player) const;
  int dealtCount() const;

  // The card letters player holds in suit, highest first ("EKT92"); "" for a void.
  QString suitText(int player, int suit) const;

  // The canonical text form: "N:EK5.D32.T987.643 V:... Ø:... S:...", suits
  // spades to clubs, a void empty.
  QString toText() const;
  // The deal a canonical text stands for; nothing when the text is not of
  // that form (four hands N, V, Ø, S of four suits, card letters only).
  static std::optional<DealTable> fromText(const QString& text);

  friend bool operator==(const DealTable&, const DealTable&) = default;

 private:
  std::array<std::array<int, 15>, 5> cells_{};
};

}  // namespace deal
