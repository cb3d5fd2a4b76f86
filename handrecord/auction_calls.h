#pragma once
// Calls of an auction in the two forms the program meets: the PBN tokens
// ("Pass", "X", "1NT") and the Danish cells of the auction memo ("pas", "D",
// "1UT"), and the memo text itself as rows of four cells.

#include <QString>
#include <QStringList>

#include "handrecord/short_text.h"

namespace handrecord {

// "Pass"->"pas", "X"->"D", "XX"->"RD", "1C".."7S" -> "1♣".."7♠", "1NT".."7NT" -> "1UT"..;
// any case; "" when the text is no call.
QString memoCall(const QString& pbnCall);

// The strain 0..4 (clubs .. no trump) of a PBN strain "C", "D", "H", "S",
// "NT" in any case; -1 for anything else.
int pbnStrainIndex(QStringView text);

// Appends a bid in the memo's form: level 1..7 and strain 0..4 (clubs .. no
// trump) give "1♣" .. "7UT".
void appendMemoBid(ShortText& out, int level, int strain);

// The inverse ("pas"/"P"/"PAS"->"Pass", "D"->"X", "RD"->"XX", "1♣"->"1C", "1UT"->"1NT");
// "" when the text is no call.
QString pbnCall(const QString& memoCall);

// The auction memo text from cells already placed (leading "-" cells for seats before the
// first caller): rows of four cells joined by one Tab, rows joined by CR LF, no break at the end.
QString auctionMemo(const QStringList& cells);

// The cells of an auction memo text (split at Tabs/blanks and line breaks, empty cells dropped).
QStringList auctionCells(const QString& memo);

}  // namespace handrecord
