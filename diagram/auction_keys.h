#pragma once
// The keyboard rules of the auction memo: suit initials become suit symbols,
// an "R" that follows no bid level is a redouble, and a note marker ("*1",
// "#2") opens a line in the notes.

#include <optional>

#include <QChar>
#include <QString>

namespace diagram {

// What a typed character becomes in the auction: "a" to "z" are upper-cased;
// the Danish suit initials S, H, R, K become ♠ ♥ ♦ ♣; D, A, P, U, *, #, ?, the
// digits, Backspace, Tab and Enter pass; anything else (the blank, other
// letters, the control characters of the clipboard shortcuts) gives QChar(0),
// meaning the key inserts nothing.
QChar auctionKey(QChar typed);

// The auction line after a key: a line ending in "♦" that is no diamond bid
// (no level digit 1 to 7 before it) ends in "RD" instead; a line of only "♦"
// becomes "RD". Any other line comes back unchanged.
QString redoubledLine(const QString& line);

// The note line a finished note marker opens: for a line of at least three
// characters ending in "*" or "#" and a digit, those two characters and ": "
// ("*1: "); nothing otherwise.
std::optional<QString> noteLineFor(const QString& line);

// The line of a text that holds offset: where it starts and where it ends
// (before its line break). Lines break at CR LF, LF and CR.
struct LineSpan {
  int start = 0;
  int end = 0;
};
LineSpan lineAt(const QString& text, int offset);

}  // namespace diagram
