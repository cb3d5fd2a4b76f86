#pragma once
// One game as the Diagram tab shows it: the deal and the texts of the fields
// around it. Readers of hand records and pasted text produce it; loading a
// game writes every field of it into the diagram panel.

#include <QString>

#include "deal/deal_table.h"

namespace deal {

struct GameContents {
  // The cards the game gives; a card nobody holds is not given.
  DealTable deal;
  QString board;       // "7", or empty
  QString dealerZone;  // "S/ØV", "S/" (a dealer alone) or empty
  QString date;        // "5. maj 2023", "maj 2023", "2023" or any other text
  QString event;
  QString northSouth;  // "Berg - Dahl" (North's name first)
  QString eastWest;    // "Holm - Krog" (East's name first)
  // The auction memo: rows of four calls separated by one Tab, the first row
  // starting with the dealer's call; rows joined by CR LF, no break at the end.
  QString auction;
  // The notes memo: lines "*1: text" joined by CR LF, no break at the end.
  QString notes;

  friend bool operator==(const GameContents&, const GameContents&) = default;
};

}  // namespace deal
