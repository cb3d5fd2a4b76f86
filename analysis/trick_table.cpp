#include "analysis/trick_table.h"

#include "deal/numbering.h"

namespace analysis {

Seat seatOfPlayer(int player) {
  switch (player) {
    case deal::West: return Seat::West;
    case deal::East: return Seat::East;
    case deal::South: return Seat::South;
    default: return Seat::North;
  }
}

}  // namespace analysis
