#pragma once
// The words around a diagram that tell its board number, dealer and
// vulnerability, in English and Danish: "Board 7", "Spil nr. 7", "Dealer:
// South", "South deals", "Giver: Syd", "S/Alle", "Vul: N-S", "Alle i zonen".

#include <QString>

#include "paste/game_fields.h"

namespace paste {

// What one line says, and the line with those words blanked out (same
// length, so columns stay where they were).
struct LineHeaders {
  BoardFacts facts;
  QString rest;
};

// The board number, dealer and vulnerability a line names. Only the board
// words give a number: "Deal 3" or "Hand #3" is a counter, not a board.
LineHeaders headersOfLine(const QString& line);

// Whether the line may name a board, dealer or vulnerability at all: false
// means headersOfLine would find nothing and blank nothing.
bool mayHoldHeader(QStringView line);

}  // namespace paste
