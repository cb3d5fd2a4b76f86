#pragma once
// What reading a pasted text gives: whole games, or the one problem that
// stopped it.

#include <QList>
#include <QString>

#include "deal/game_contents.h"

namespace paste {

struct PasteReading {
  QList<deal::GameContents> games;  // whole, consistent games, in text order
  QString problem;                  // set (and games empty) when nothing can be loaded
};

// A reading of nothing but the problem.
inline PasteReading refusal(const QString& problem) { return PasteReading{{}, problem}; }

}  // namespace paste
