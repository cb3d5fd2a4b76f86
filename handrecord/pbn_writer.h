#pragma once
// Writing a game as PBN (export format) and adding it to a file's bytes.
//
// The tags come in the order of the mandatory tag set (Event, Site, Date,
// Board, West, North, East, South, Dealer, Vulnerable, Deal, Scoring,
// Declarer, Contract, Result), "?" for what the game does not give, then the
// auction section and its notes. The deal starts with the dealer when known,
// else with North. "S/" (a dealer alone) gives [Vulnerable "?"]. A date that
// is none of the readable forms gives [Date "?"] and a commentary
// {Dato: TEXT} on the next line. Notes memo lines "*1: text" become
// [Note "1:text"]; any other line of it becomes a commentary after them.

#include <QByteArray>
#include <QString>

#include "deal/game_contents.h"

namespace handrecord {

// One game in export format: every line followed by lineBreak, no empty line
// after it. gameContents of it read back gives the same contents for every
// value the reading produces.
QString pbnGameText(const deal::GameContents& game, const QString& lineBreak = QStringLiteral("\r\n"));

// The bytes of a file with one more game at its end. The bytes already there
// are kept exactly; the game follows an empty line, in the file's encoding
// (a character ISO 8859-1 lacks becomes "?" in a Latin-1 file) and with its
// first line break. An empty file gets the header lines "% PBN 2.1" and
// "% EXPORT" first and is UTF-8 with CR LF.
QByteArray appendPbnGame(const QByteArray& existing, const deal::GameContents& game);

}  // namespace handrecord
