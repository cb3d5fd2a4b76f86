#include "handrecord/pbn_messages.h"

using namespace Qt::StringLiterals;

namespace handrecord::messages {

QString noGame() { return u"Der er ingen PBN-spil i filen."_s; }

QString gameProblem(const QString& board, int line, const QString& text) {
  // One arg() call, so that a '%' in the board or the text is not taken for a marker.
  if (board.isEmpty()) return u"Linje %1: %2"_s.arg(QString::number(line), text);
  return u"Spil %1, linje %2: %3"_s.arg(board, QString::number(line), text);
}

QString noDeal() { return u"spillet har ingen kort ([Deal] mangler)"_s; }
QString dealForm(const QString& value) {
  return u"[Deal \"%1\"] er ikke fire hænder med fire farver"_s.arg(value);
}
QString notACard(const QString& letter) { return u"\"%1\" er ikke et kort"_s.arg(letter); }
QString cardInTwoHands(const QString& card) { return u"%1 står på to hænder"_s.arg(card); }
QString cardTwiceInHand(const QString& card, const QString& player) {
  return u"%1 står to gange hos %2"_s.arg(card, player);
}
QString handOver13(const QString& player, int cards) { return u"%1 har %2 kort"_s.arg(player).arg(cards); }
QString unknownDealer(const QString& value) { return u"ukendt giver \"%1\""_s.arg(value); }
QString unknownVulnerability(const QString& value) { return u"ukendt zone \"%1\""_s.arg(value); }
QString unknownAuctionSeat(const QString& value) {
  return u"ukendt plads \"%1\" i [Auction]"_s.arg(value);
}
QString notACall(const QString& token) { return u"\"%1\" er ikke en melding"_s.arg(token); }
QString brokenTag() { return u"et tag er ikke skrevet som [Navn \"værdi\"]"_s; }
QString brokenString() { return u"en tekst i anførselstegn slutter ikke på linjen"_s; }
QString brokenCommentary() { return u"en kommentar med { slutter ikke med }"_s; }

void appendRowBoard(ShortText& row, QStringView board) {
  row += u"Spil ";
  row += board;
}
QString rowNoBoard() { return u"Spil uden nr."_s; }
void appendRowDeclarer(ShortText& row, QStringView declarer) {
  row += u" af ";
  row += declarer;
}
void appendRowTricks(ShortText& row, QStringView tricks) {
  row += tricks;
  row += u" stik";
}
QString rowPassedOut() { return u"pas"_s; }
QString rowPar() { return u"Par:"_s; }
QString rowProblem(int line) { return u"fejl i linje %1"_s.arg(line); }
QString rowNoDeal() { return u"uden kort"_s; }

QString dateCommentaryWord() { return u"Dato"_s; }

}  // namespace handrecord::messages
