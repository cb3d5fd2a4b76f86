#include "handrecord/pbn_row.h"

#include "handrecord/auction_calls.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"

using namespace Qt::StringLiterals;

namespace handrecord {

namespace {

bool isUnknown(const QString& value) {
  const QStringView v = QStringView(value).trimmed();
  return v.isEmpty() || v == u"?";
}

// The length of a bid at the start of a text ("4S", "3NT", any case); 0 for none.
qsizetype bidLength(QStringView text) {
  if (text.size() < 2 || text[0] < u'1' || text[0] > u'7') return 0;
  if (text.sliced(1).startsWith(u"NT", Qt::CaseInsensitive)) return 3;
  const char16_t strain = text[1].toUpper().unicode();
  return strain == u'C' || strain == u'D' || strain == u'H' || strain == u'S' ? 2 : 0;
}

// The doubling after a bid: "", "X" or "XX" (any case), and its length.
qsizetype doublingLength(QStringView text) {
  qsizetype n = 0;
  while (n < text.size() && n < 2 && (text[n] == u'X' || text[n] == u'x')) ++n;
  return n;
}

// "NS 620" -> "+620", "NS -100" -> "-100", "EW 620" -> "-620"; "" else.
QString danishScore(const QString& optimumScore) {
  const QStringView text = QStringView(optimumScore).trimmed();
  if (text.size() < 4) return {};
  const QStringView side = text.first(2);
  const bool eastWest = side.compare(u"EW", Qt::CaseInsensitive) == 0;
  if (!eastWest && side.compare(u"NS", Qt::CaseInsensitive) != 0) return {};
  QStringView number = text.sliced(2).trimmed();
  if (text.size() == 2 || !text[2].isSpace() || number.isEmpty()) return {};
  bool negative = false;
  if (number[0] == u'-' || number[0] == u'+') {
    negative = number[0] == u'-';
    number = number.sliced(1);
  }
  bool ok = false;
  const qint64 points = number.toLongLong(&ok);
  if (!ok || number.isEmpty() || !number[0].isDigit()) return {};
  if (points == 0) return QStringLiteral("0");
  return (negative != eastWest ? u"-"_s : u"+"_s) + QString::number(points);
}

// "NS 4CX-1" -> "4♣X NS -1"; "" when it is not of that form.
QString danishParContract(QStringView contract) {
  const QStringView text = contract.trimmed();
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0) return {};
  const QString side = danishSide(text.first(blank).toString());
  const QStringView rest = text.sliced(blank).trimmed();
  const qsizetype bid = bidLength(rest);
  if (side.isEmpty() || !bid) return {};
  const qsizetype doubling = doublingLength(rest.sliced(bid));
  const QStringView over = rest.sliced(bid + doubling);
  if (!over.isEmpty()) {
    bool ok = false;
    const int tricks = over.sliced(over.size() > 1 ? 1 : 0).toInt(&ok);
    if ((over[0] != u'+' && over[0] != u'-') || over.size() < 2 || !ok || !over[1].isDigit() || tricks > 13) return {};
  }
  QString result = memoCall(rest.first(bid).toString()) + rest.sliced(bid, doubling).toString().toUpper() + u' ' + side;
  if (!over.isEmpty()) result += u' ' + over.toString();
  return result;
}

}  // namespace

QString danishContract(const QString& pbnContract) {
  const QStringView c = QStringView(pbnContract).trimmed();
  if (c.compare(u"Pass", Qt::CaseInsensitive) == 0) return messages::rowPassedOut();
  const qsizetype bid = bidLength(c);
  if (!bid) return {};
  const qsizetype doubling = doublingLength(c.sliced(bid));
  if (bid + doubling != c.size()) return {};
  return memoCall(c.first(bid).toString()) + c.sliced(bid).toString().toUpper();
}

QString danishPar(const QString& optimumScore, const QString& parContract) {
  QStringList parts;
  const QString score = danishScore(optimumScore);
  if (!score.isEmpty()) parts << score;
  QStringList contracts;
  for (const QStringView contract : QStringView(parContract).split(u';', Qt::SkipEmptyParts)) {
    const QString c = danishParContract(contract);
    if (!c.isEmpty()) contracts << c;
  }
  if (!contracts.isEmpty()) parts << contracts.join(u", "_s);
  return parts.join(u' ');
}

QString pbnRowText(const PbnGame& game) { return pbnRowText(game, gameSummary(game)); }

QString pbnRowText(const PbnGame& game, const PbnContents& read) {
  const deal::GameContents& c = read.contents;
  QString row = c.board.isEmpty() ? messages::rowNoBoard() : messages::rowBoard(c.board);
  row.reserve(64);
  auto add = [&row](const QString& part) {
    row += u", ";
    row += part;
  };
  if (!c.dealerZone.isEmpty()) add(c.dealerZone);
  const QString contract = danishContract(game.tagValue(u"Contract"_s));
  const bool passed = contract == messages::rowPassedOut();
  if (!contract.isEmpty()) {
    const QString declarer = danishSide(game.tagValue(u"Declarer"_s));
    add(declarer.isEmpty() || passed ? contract : messages::rowContract(contract, declarer));
  }
  const QString result = game.tagValue(u"Result"_s).trimmed();
  if (!isUnknown(result) && !contract.isEmpty() && !passed) add(messages::rowTricks(result));
  const QString par = danishPar(game.tagValue(u"OptimumScore"_s), game.tagValue(u"ParContract"_s));
  if (!par.isEmpty()) add(messages::rowPar() + u' ' + par);
  if (read.problem)
    add(read.problem->text == messages::noDeal() ? messages::rowNoDeal() : messages::rowProblem(read.problem->line));
  return row;
}

}  // namespace handrecord
