#pragma once
// Suit letters typed in the article turned into suit symbols.

#include <QString>

namespace article {

// Rewrites one line: a capital S, H, R or K becomes ♠, ♥, ♦ or ♣ where it
// stands as a suit beside cards ("1S", "SE", "S EK5" at the start of a line),
// judged on the line as it stood before any change. A line holding a capital
// V keeps its first character (the bidding-order line).
QString lineWithCardSymbols(const QString& line);

// Rewrites every line of the article; the result ends every line with CR LF.
QString articleWithCardSymbols(const QString& article);

}  // namespace article
