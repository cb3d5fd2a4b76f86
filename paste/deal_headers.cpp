#include "paste/deal_headers.h"

#include <QRegularExpression>

#include "paste/card_words.h"

using namespace Qt::StringLiterals;

namespace paste {
namespace {

constexpr auto Options =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// The seat words a dealer is named by.
#define SEAT u"(north|south|east|west|nord|syd|\u00f8st|vest|n|s|e|w|\u00f8|v)"
// The vulnerability words.
#define ZONE                                                                                          \
  u"(all|both|none|love|nil|neither|nobody|ns|n-s|n/s|ew|e-w|e/w|\u00f8v|\u00f8-v|alle|ingen|begge|" \
  u"nord-syd|\u00f8st-vest|north-south|east-west|n-s|ø/v)"

const QRegularExpression& boardPattern() {
  static const QRegularExpression p(
      uR"(\b(?:board|bd|spil)\b\.?\s*(?:(?:nr|no)\b\.?\s*|#\s*)?:?\s*(\d{1,6})(?!\d))"_s, Options);
  return p;
}

const QRegularExpression& dealerPattern() {
  static const QRegularExpression p(u"\\b(?:dealer|dlr|giver)\\b\\.?\\s*:?\\s*" SEAT "(?![\\w-])"_s, Options);
  return p;
}

const QRegularExpression& dealsPattern() {
  static const QRegularExpression p(u"\\b" SEAT "\\s+(?:deals|giver)\\b"_s, Options);
  return p;
}

const QRegularExpression& zoneFormPattern() {
  static const QRegularExpression p(
      u"(?<![\\w/])([NS\u00d8V])\\s*/\\s*(ingen|ns|\u00f8v|alle)(?![\\w/])"_s, Options);
  return p;
}

const QRegularExpression& vulPattern() {
  static const QRegularExpression p(
      u"\\b(?:vul(?:nerable|nerability|n)?|zone|zonen|s\u00e5rbarhed)\\b\\.?\\s*:?\\s*" ZONE "(?![\\w/-])"_s,
      Options);
  return p;
}

const QRegularExpression& vulAfterPattern() {
  static const QRegularExpression p(
      u"(?<![\\w/-])" ZONE "\\s+(?:vul(?:nerable)?\\b|i\\s+zonen\\b)"_s, Options);
  return p;
}

const QRegularExpression& loveAllPattern() {
  static const QRegularExpression p(u"\\blove\\s+all\\b"_s, Options);
  return p;
}

QString vulnerabilityOfWord(const QString& word) {
  const QString w = word.toLower();
  static const QStringList none{u"none"_s, u"love"_s, u"nil"_s, u"neither"_s, u"nobody"_s, u"ingen"_s};
  static const QStringList all{u"all"_s, u"both"_s, u"alle"_s, u"begge"_s};
  static const QStringList ns{u"ns"_s, u"n-s"_s, u"n/s"_s, u"nord-syd"_s, u"north-south"_s};
  if (none.contains(w)) return QString::fromUtf16(NoneVulnerable);
  if (all.contains(w)) return QString::fromUtf16(AllVulnerable);
  if (ns.contains(w)) return QString::fromUtf16(NorthSouthVulnerable);
  return QString::fromUtf16(EastWestVulnerable);
}

// Blanks the matched text in rest.
void blank(QString& rest, const QRegularExpressionMatch& m) {
  for (qsizetype i = m.capturedStart(0); i < m.capturedEnd(0); ++i) rest[i] = u' ';
}

// Whether the line may hold a header at all: one quick look for the words
// and the slash every pattern needs.
bool mayHoldHeader(const QString& line) {
  static const QRegularExpression words(u"board|bd|spil|dealer|dlr|giver|deals|vul|zone|love|s\u00e5rbarhed|/"_s,
                                        QRegularExpression::CaseInsensitiveOption);
  return words.match(line).hasMatch();
}

}  // namespace

LineHeaders headersOfLine(const QString& line) {
  LineHeaders found{BoardFacts{}, line};
  if (!mayHoldHeader(line)) return found;
  QString& rest = found.rest;
  if (const auto m = boardPattern().match(rest); m.hasMatch()) {
    found.facts.board = m.captured(1).toInt();
    blank(rest, m);
  }
  for (const QRegularExpression* p : {&dealerPattern(), &dealsPattern()}) {
    if (const auto m = p->match(rest); m.hasMatch()) {
      found.facts.dealer = seatOfWord(m.captured(1));
      blank(rest, m);
    }
  }
  if (const auto m = zoneFormPattern().match(rest); m.hasMatch()) {
    found.facts.dealer = seatOfWord(m.captured(1));
    found.facts.vulnerability = vulnerabilityOfWord(m.captured(2));
    blank(rest, m);
  }
  for (const QRegularExpression* p : {&vulPattern(), &vulAfterPattern()}) {
    if (const auto m = p->match(rest); m.hasMatch()) {
      found.facts.vulnerability = vulnerabilityOfWord(m.captured(1));
      blank(rest, m);
    }
  }
  if (const auto m = loveAllPattern().match(rest); m.hasMatch()) {
    found.facts.vulnerability = QString::fromUtf16(NoneVulnerable);
    blank(rest, m);
  }
  return found;
}

}  // namespace paste
