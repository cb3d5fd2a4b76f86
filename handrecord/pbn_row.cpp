#include "handrecord/pbn_row.h"

#include <optional>

#include "handrecord/auction_calls.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"
#include "handrecord/pbn_words.h"
#include "text/decimal_digits.h"
#include "text/folded_words.h"

using namespace Qt::StringLiterals;
using text::decimalDigitsValue;
using text::isFoldedWord;

namespace handrecord {

namespace {

bool isUnknown(QStringView value) {
  const QStringView v = trimmedValue(value);
  return v.isEmpty() || v == u"?";
}

// The length of a bid at the start of a text ("4S", "3NT", any case); 0 for none.
qsizetype bidLength(QStringView text) {
  if (text.size() < 2 || text[0] < u'1' || text[0] > u'7') return 0;
  if (text.size() >= 3 && pbnStrainIndex(text.sliced(1, 2)) == 4) return 3;
  const int strain = pbnStrainIndex(text.sliced(1, 1));
  return strain >= 0 && strain < 4 ? 2 : 0;
}

// The doubling after a bid: "", "X" or "XX" (any case), and its length.
qsizetype doublingLength(QStringView text) {
  qsizetype n = 0;
  while (n < text.size() && n < 2 && (text[n] == u'X' || text[n] == u'x')) ++n;
  return n;
}

// Appends a bid of bidLength's form as the auction shows it: "4♠", "3UT".
void appendBid(ShortText& out, QStringView bid) {
  appendMemoBid(out, bid[0].unicode() - u'0', pbnStrainIndex(bid.sliced(1)));
}

// Appends a number that is not negative in decimal digits.
void appendNumber(ShortText& out, qint64 number) {
  char16_t digits[20];
  qsizetype first = std::size(digits);
  do {
    digits[--first] = char16_t(u'0' + number % 10);
    number /= 10;
  } while (number > 0);
  out += QStringView(digits + first, std::size(digits) - first);
}

// Appends the doubling of a contract in capitals.
void appendDoubling(ShortText& out, qsizetype length) {
  for (qsizetype i = 0; i < length; ++i) out += u'X';
}

// "NS 620" -> "+620", "NS -100" -> "-100", "EW 620" -> "-620", appended;
// false (and nothing appended) when the score is not of that form.
bool appendDanishScore(ShortText& out, QStringView optimumScore) {
  const QStringView text = trimmedValue(optimumScore);
  if (text.size() < 4) return false;
  const QStringView side = text.first(2);
  const bool eastWest = isFoldedWord(side, u"ew");
  if (!eastWest && !isFoldedWord(side, u"ns")) return false;
  if (!text[2].isSpace()) return false;
  QStringView number = trimmedValue(text.sliced(2));
  bool negative = false;
  if (!number.isEmpty() && (number[0] == u'-' || number[0] == u'+')) {
    negative = number[0] == u'-';
    number = number.sliced(1);
  }
  const std::optional<qint64> points = decimalDigitsValue(number);
  if (!points) return false;
  if (*points == 0) {
    out += u'0';
    return true;
  }
  out += negative != eastWest ? u'-' : u'+';
  appendNumber(out, *points);
  return true;
}

// "NS 4CX-1" -> "4♣X NS -1", appended; false (and nothing appended) when it
// is not of that form.
bool appendDanishParContract(ShortText& out, QStringView contract) {
  const QStringView text = trimmedValue(contract);
  const qsizetype blank = text.indexOf(u' ');
  if (blank < 0) return false;
  const QString side = danishSide(text.first(blank));
  const QStringView rest = trimmedValue(text.sliced(blank));
  const qsizetype bid = bidLength(rest);
  if (side.isEmpty() || !bid) return false;
  const qsizetype doubling = doublingLength(rest.sliced(bid));
  const QStringView over = rest.sliced(bid + doubling);
  if (!over.isEmpty()) {
    if (over[0] != u'+' && over[0] != u'-') return false;
    const std::optional<qint64> tricks = decimalDigitsValue(over.sliced(1));
    if (!tricks || *tricks > 13) return false;
  }
  appendBid(out, rest.first(bid));
  appendDoubling(out, doubling);
  out += u' ';
  out += side;
  if (!over.isEmpty()) {
    out += u' ';
    out += over;
  }
  return true;
}

// danishPar, appended; false (and nothing appended) when neither says
// anything readable.
bool appendDanishPar(ShortText& out, QStringView optimumScore, QStringView parContract) {
  const bool scoreWritten = appendDanishScore(out, optimumScore);
  int contracts = 0;
  // The contracts are separated by ';'; empty ones are skipped.
  for (qsizetype from = 0; from < parContract.size();) {
    qsizetype end = from;
    while (end < parContract.size() && parContract[end] != u';') ++end;
    const QStringView contract = parContract.sliced(from, end - from);
    from = end + 1;
    if (contract.isEmpty()) continue;
    const qsizetype mark = out.size();
    if (contracts > 0) out += u", ";
    else if (scoreWritten) out += u' ';
    if (appendDanishParContract(out, contract)) ++contracts;
    else out.truncate(mark);
  }
  return scoreWritten || contracts > 0;
}

// What a [Contract] value is.
enum class Contract { Unreadable, PassedOut, Bid };

// danishContract, appended (nothing for an unknown or unreadable contract).
Contract appendDanishContract(ShortText& out, QStringView pbnContract) {
  const QStringView c = trimmedValue(pbnContract);
  if (isFoldedWord(c, u"pass")) {
    out += messages::rowPassedOut();
    return Contract::PassedOut;
  }
  const qsizetype bid = bidLength(c);
  if (!bid) return Contract::Unreadable;
  const qsizetype doubling = doublingLength(c.sliced(bid));
  if (bid + doubling != c.size()) return Contract::Unreadable;
  appendBid(out, c.first(bid));
  appendDoubling(out, doubling);
  return Contract::Bid;
}

}  // namespace

QString danishContract(QStringView pbnContract) {
  ShortText danish;
  appendDanishContract(danish, pbnContract);
  return danish.toString();
}

QString danishPar(const QString& optimumScore, const QString& parContract) {
  ShortText par;
  appendDanishPar(par, optimumScore, parContract);
  return par.toString();
}

namespace {

// The tags a row reads beyond the summary's.
struct RowTags {
  const PbnTag* contract = nullptr;
  const PbnTag* declarer = nullptr;
  const PbnTag* result = nullptr;
  const PbnTag* optimumScore = nullptr;
  const PbnTag* parContract = nullptr;
};

QStringView valueOf(const PbnTag* tag) { return tag ? QStringView(tag->value) : QStringView(); }

QString rowText(const PbnContents& read, const RowTags& tags) {
  const deal::GameContents& c = read.contents;
  ShortText row;
  if (c.board.isEmpty()) row += messages::rowNoBoard();
  else messages::appendRowBoard(row, c.board);
  if (!c.dealerZone.isEmpty()) {
    row += u", ";
    row += c.dealerZone;
  }
  const qsizetype beforeContract = row.size();
  row += u", ";
  const Contract contract = appendDanishContract(row, valueOf(tags.contract));
  if (contract == Contract::Unreadable) {
    row.truncate(beforeContract);
  } else if (contract == Contract::Bid) {
    const QString declarer = danishSide(valueOf(tags.declarer));
    if (!declarer.isEmpty()) messages::appendRowDeclarer(row, declarer);
    const QStringView result = trimmedValue(valueOf(tags.result));
    if (!isUnknown(result)) {
      row += u", ";
      messages::appendRowTricks(row, result);
    }
  }
  const qsizetype beforePar = row.size();
  row += u", ";
  row += messages::rowPar();
  row += u' ';
  if (!appendDanishPar(row, valueOf(tags.optimumScore), valueOf(tags.parContract))) row.truncate(beforePar);
  if (read.problem) {
    row += u", ";
    row += read.problem->text == messages::noDeal() ? messages::rowNoDeal() : messages::rowProblem(read.problem->line);
  }
  return row.toString();
}

}  // namespace

QString pbnRowText(const PbnGame& game) { return pbnRowText(game, gameSummary(game)); }

QString pbnRowText(const PbnGame& game, const PbnContents& read) {
  const auto found = game.firstTags(
      std::array<QStringView, 5>{u"Contract", u"Declarer", u"Result", u"OptimumScore", u"ParContract"});
  return rowText(read, {found[0], found[1], found[2], found[3], found[4]});
}

}  // namespace handrecord
