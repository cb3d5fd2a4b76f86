#pragma once
// What the main window keeps for this folder's handlers between events.

struct ImportState {
};
