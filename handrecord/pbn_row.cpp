#include "handrecord/pbn_row.h"

#include <QRegularExpression>

#include "handrecord/auction_calls.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"

using namespace Qt::StringLiterals;

namespace handrecord {

namespace {

bool isUnknown(const QString& value) {
  const QString v = value.trimmed();
  return v.isEmpty() || v == u"?";
}

// "NS 620" -> "+620", "NS -100" -> "-100", "EW 620" -> "-620"; "" else.
QString danishScore(const QString& optimumScore) {
  static const QRegularExpression form(u"^(NS|EW)\\s+([-+]?)(\\d+)$"_s, QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(optimumScore.trimmed());
  if (!m.hasMatch()) return {};
  const qint64 points = m.captured(3).toLongLong();
  const bool negative = (m.captured(2) == u"-") != (m.captured(1).compare(u"EW", Qt::CaseInsensitive) == 0);
  if (points == 0) return u"0"_s;
  return (negative ? u"-"_s : u"+"_s) + QString::number(points);
}

// "NS 4CX-1" -> "4♣X NS -1"; "" when it is not of that form.
QString danishParContract(const QString& contract) {
  static const QRegularExpression form(u"^(NS|EW|N|E|S|W)\\s+([1-7](?:NT|C|D|H|S))(X{0,2})([-+]\\d+)?$"_s,
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(contract.trimmed());
  if (!m.hasMatch()) return {};
  QString text = memoCall(m.captured(2)) + m.captured(3).toUpper() + u' ' + danishSide(m.captured(1));
  if (!m.captured(4).isEmpty()) text += u' ' + m.captured(4);
  return text;
}

}  // namespace

QString danishContract(const QString& pbnContract) {
  const QString c = pbnContract.trimmed();
  if (c.compare(u"Pass", Qt::CaseInsensitive) == 0) return messages::rowPassedOut();
  static const QRegularExpression form(u"^([1-7](?:NT|C|D|H|S))(X{0,2})$"_s, QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(c);
  if (!m.hasMatch()) return {};
  return memoCall(m.captured(1)) + m.captured(2).toUpper();
}

QString danishPar(const QString& optimumScore, const QString& parContract) {
  QStringList parts;
  const QString score = danishScore(optimumScore);
  if (!score.isEmpty()) parts << score;
  QStringList contracts;
  for (const QString& contract : parContract.split(u';', Qt::SkipEmptyParts)) {
    const QString c = danishParContract(contract);
    if (!c.isEmpty()) contracts << c;
  }
  if (!contracts.isEmpty()) parts << contracts.join(u", "_s);
  return parts.join(u' ');
}

QString pbnRowText(const PbnGame& game) { return pbnRowText(game, gameContents(game)); }

QString pbnRowText(const PbnGame& game, const PbnContents& read) {
  const deal::GameContents& c = read.contents;
  QStringList parts;
  parts << (c.board.isEmpty() ? messages::rowNoBoard() : messages::rowBoard(c.board));
  if (!c.dealerZone.isEmpty()) parts << c.dealerZone;
  const QString contract = danishContract(game.tagValue(u"Contract"_s));
  if (!contract.isEmpty()) {
    const QString declarer = danishSide(game.tagValue(u"Declarer"_s));
    const bool passed = contract == messages::rowPassedOut();
    parts << (declarer.isEmpty() || passed ? contract : messages::rowContract(contract, declarer));
  }
  const QString result = game.tagValue(u"Result"_s).trimmed();
  if (!isUnknown(result) && !contract.isEmpty() && contract != messages::rowPassedOut())
    parts << messages::rowTricks(result);
  const QString par = danishPar(game.tagValue(u"OptimumScore"_s), game.tagValue(u"ParContract"_s));
  if (!par.isEmpty()) parts << messages::rowPar() + u' ' + par;
  if (read.problem)
    parts << (read.problem->text == messages::noDeal() ? messages::rowNoDeal() : messages::rowProblem(read.problem->line));
  return parts.join(u", "_s);
}

}  // namespace handrecord
