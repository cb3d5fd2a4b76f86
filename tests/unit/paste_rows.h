#pragma once
// What the paste reader tests compare: a game as one line of text, so that a
// failing row prints two readable values.

#include <ostream>
#include <string>

#include <QStringList>

#include "paste/paste_reader.h"

namespace paste_rows {

using namespace Qt::StringLiterals;

// The deal in its canonical form, then board, dealer field, pair names,
// auction and notes, separated by " | " (breaks shown as "/", tabs as ",").
inline QString shown(const deal::GameContents& g) {
  auto flat = [](QString s) { return s.replace(u"\r\n"_s, u"/"_s).replace(u'\t', u','); };
  return QStringList{g.deal.toText(), g.board, g.dealerZone, g.northSouth, g.eastWest, g.event,
                     flat(g.auction), flat(g.notes)}
      .join(u" | "_s);
}

// The games of a reading, one line each.
inline std::string shown(const paste::PasteReading& r) {
  QStringList games;
  for (const deal::GameContents& g : r.games) games.append(shown(g));
  return games.join(u'\n').toStdString();
}

inline std::string lines(const QStringList& games) { return games.join(u'\n').toStdString(); }

// One game: the deal, then the other fields, empty ones written as "".
inline QString game(const char* deal, const char* board = "", const char* zone = "", const char* ns = "",
                    const char* ew = "", const char* event = "", const char* auction = "", const char* notes = "") {
  return QStringList{QString::fromUtf8(deal), QString::fromUtf8(board), QString::fromUtf8(zone),
                     QString::fromUtf8(ns), QString::fromUtf8(ew), QString::fromUtf8(event),
                     QString::fromUtf8(auction), QString::fromUtf8(notes)}
      .join(u" | "_s);
}

// The deal most rows use, in the canonical form.
inline constexpr char Deal7[] =
    "N:EK4.DT9.B873.652 V:DB98.E7.K654.ET3 \xc3\x98:T76.KB862..DB987 S:532.543.EDT92.K4";

}  // namespace paste_rows
