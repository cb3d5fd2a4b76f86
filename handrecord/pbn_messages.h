#pragma once
// Every text the PBN hand records show: the problems of a game, the message
// for a file without games, and the words of the list rows.

#include <QString>

#include "handrecord/short_text.h"

namespace handrecord::messages {

// The file (or pasted text) holds no game at all.
QString noGame();

// A problem of a game as the user sees it: "Spil 7, linje 123: TEXT", or
// "Linje 123: TEXT" for a game without a board number.
QString gameProblem(const QString& board, int line, const QString& text);

// The problems themselves (without board and line).
QString noDeal();                                        // the game has no [Deal]
QString dealForm(const QString& value);                  // [Deal] is not four hands of four suits
QString notACard(const QString& letter);                 // "X" is no card
QString cardInTwoHands(const QString& card);             // "♠K står på to hænder"
QString cardTwiceInHand(const QString& card, const QString& player);
QString handOver13(const QString& player, int cards);    // "Nord har 14 kort"
QString unknownDealer(const QString& value);
QString unknownVulnerability(const QString& value);
QString unknownAuctionSeat(const QString& value);
QString notACall(const QString& token);
QString brokenTag();
QString brokenString();
QString brokenCommentary();

// Words of the list rows, appended to the row as it is written.
void appendRowBoard(ShortText& row, QStringView board);        // "Spil 7"
QString rowNoBoard();                                        // a game without a board number
void appendRowDeclarer(ShortText& row, QStringView declarer);  // "4♠X" + " af S"
void appendRowTricks(ShortText& row, QStringView tricks);      // "10 stik"
QString rowPassedOut();                  // "pas" (the contract of a passed-out game)
QString rowPar();                        // "Par:"
QString rowProblem(int line);            // "fejl i linje 12"
QString rowNoDeal();                     // "uden kort"

// The commentary that carries a date the program could not write as a PBN
// date: the word before the text ("Dato").
QString dateCommentaryWord();

}  // namespace handrecord::messages
