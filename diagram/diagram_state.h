#pragma once
// What the main window keeps for this folder's handlers between events.

struct DiagramState {
  // The text of the auction memo has changed since the last key went down
  // (or since the last key release); a note line is opened only on the
  // release of a key that changed it.
  bool memo8Changed = false;
};
