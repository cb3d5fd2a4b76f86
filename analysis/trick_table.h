#pragma once
// The double-dummy table of a deal: how many tricks each declarer takes in
// each strain when every player sees every card.

#include <array>

namespace analysis {

// Strains in the order of the table's columns (ascending, no trumps last).
enum class Strain { Clubs, Diamonds, Hearts, Spades, NoTrump };
constexpr int StrainCount = 5;
constexpr std::array<Strain, StrainCount> AllStrains{Strain::Clubs, Strain::Diamonds, Strain::Hearts,
                                                     Strain::Spades, Strain::NoTrump};

// Declarers in the order of the table's rows: North–South first.
enum class Seat { North, South, East, West };
constexpr int SeatCount = 4;
constexpr std::array<Seat, SeatCount> AllSeats{Seat::North, Seat::South, Seat::East, Seat::West};

// The side a seat belongs to.
enum class Side { NorthSouth, EastWest };
constexpr Side sideOf(Seat seat) {
  return seat == Seat::North || seat == Seat::South ? Side::NorthSouth : Side::EastWest;
}

// The seat of a deal::DealTable player number (1 North, 2 West, 3 East,
// 4 South); North for any other number.
Seat seatOfPlayer(int player);

class TrickTable {
 public:
  // Tricks (0..13) declarer takes in strain.
  int tricks(Seat declarer, Strain strain) const {
    return cells_[static_cast<int>(declarer)][static_cast<int>(strain)];
  }
  void setTricks(Seat declarer, Strain strain, int tricks) {
    cells_[static_cast<int>(declarer)][static_cast<int>(strain)] = tricks;
  }

  friend bool operator==(const TrickTable&, const TrickTable&) = default;

 private:
  std::array<std::array<int, StrainCount>, SeatCount> cells_{};
};

}  // namespace analysis
