#pragma once
// What the Diagram tab shows, as one value: the game and the marks on the
// hands. The text diagram and every exporter read this, never the controls.

#include <array>

#include "deal/game_contents.h"

namespace deal {

struct DiagramSnapshot {
  GameContents game;
  // Which players (1..4: N, V, Ø, S) are marked; index 0 unused.
  std::array<bool, 5> marked{};
};

}  // namespace deal
