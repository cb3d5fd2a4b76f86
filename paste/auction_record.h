#pragma once
// An auction as LIN and handviewer links write it: short calls ("1c", "p",
// "d", "r", "1n"), each perhaps with an explanation, turned into the auction
// and notes memos of a game.

#include <optional>

#include <QList>
#include <QString>

#include "deal/game_contents.h"

namespace paste {

struct RecordedCall {
  QString call;  // the PBN token: "1C", "1NT", "Pass", "X", "XX"
  QString note;  // the explanation, or empty
};

// The PBN token of a short call ("1c" -> "1C", "1n" -> "1NT", "p" -> "Pass",
// "d" or "x" -> "X", "r" or "xx" -> "XX"; any case, a trailing "!" dropped);
// nothing when the text is no call.
std::optional<QString> pbnTokenOfShortCall(const QString& text);

// A note text with "!S" "!H" "!D" "!C" written as ♠ ♥ ♦ ♣.
QString noteText(const QString& text);

// Writes the auction memo (rows of four from the dealer's call; a call with an
// explanation followed by "*1", "*2", ...) and the notes memo ("*1: text"
// lines) into the game.
void writeAuction(const QList<RecordedCall>& calls, deal::GameContents& game);

}  // namespace paste
