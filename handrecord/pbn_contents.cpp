#include "handrecord/pbn_contents.h"

#include <QRegularExpression>

#include "deal/dealer_zone.h"
#include "deal/numbering.h"
#include "handrecord/auction_calls.h"
#include "handrecord/pbn_date.h"
#include "handrecord/pbn_deal.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_seats.h"

using namespace Qt::StringLiterals;

namespace handrecord {

namespace {

bool isUnknown(const QString& value) {
  const QString v = value.trimmed();
  return v.isEmpty() || v == u"?";
}

QString knownText(const QString& value) { return isUnknown(value) ? QString() : value.trimmed(); }

QString pairText(const QString& first, const QString& second) {
  const QString a = knownText(first), b = knownText(second);
  if (a.isEmpty() && b.isEmpty()) return {};
  return a + u" - "_s + b;
}

class ContentsReader {
 public:
  explicit ContentsReader(const PbnGame& game) : game_(game) {
    for (const PbnProblem& p : game.problems) problem(p.line, p.text);
  }

  PbnContents read() {
    deal::GameContents& c = result_.contents;
    c.board = knownText(game_.tagValue(u"Board"_s));
    c.event = knownText(game_.tagValue(u"Event"_s));
    c.northSouth = pairText(game_.tagValue(u"North"_s), game_.tagValue(u"South"_s));
    c.eastWest = pairText(game_.tagValue(u"East"_s), game_.tagValue(u"West"_s));
    readDate();
    readDealerZone();
    readDeal();
    readAuction();
    if (result_.problem)
      result_.message = messages::gameProblem(c.board, result_.problem->line, result_.problem->text);
    return result_;
  }

 private:
  // Keeps the problem of the lowest line.
  void problem(int line, const QString& text) {
    if (!result_.problem || line < result_.problem->line) result_.problem = PbnProblem{line, text};
  }

  void readDate() {
    const QString value = game_.tagValue(u"Date"_s);
    const std::optional<QString> danish = danishDate(value);
    if (!danish) {
      result_.contents.date = value.trimmed();
      return;
    }
    result_.contents.date = *danish;
    if (!danish->isEmpty()) return;
    const QString word = messages::dateCommentaryWord() + u':';
    for (const PbnCommentary& comment : game_.commentary) {
      const QString text = comment.text.trimmed();
      if (text.startsWith(word)) {
        result_.contents.date = text.mid(word.size()).trimmed();
        return;
      }
    }
  }

  void readDealerZone() {
    const PbnTag* dealerTag = game_.tag(u"Dealer"_s);
    const PbnTag* zoneTag = game_.tag(u"Vulnerable"_s);
    QString dealer, zone;
    if (dealerTag && !isUnknown(dealerTag->value)) {
      dealer_ = playerOfPbnSeat(dealerTag->value);
      if (dealer_) dealer = deal::playerLetter(dealer_);
      else problem(dealerTag->line, messages::unknownDealer(dealerTag->value));
    }
    if (zoneTag && !isUnknown(zoneTag->value)) {
      zone = danishVulnerability(zoneTag->value);
      if (zone.isEmpty()) problem(zoneTag->line, messages::unknownVulnerability(zoneTag->value));
    }
    const std::optional<int> board = deal::boardNumber(result_.contents.board);
    if (board && (!dealerTag || !zoneTag)) {
      const QString suggested = deal::dealerZoneOfBoard(*board);
      if (!dealerTag) {
        dealer = suggested.first(1);
        dealer_ = playerOfDanishLetter(dealer[0]);
      }
      if (!zoneTag) zone = suggested.mid(2);
    }
    if (!dealer.isEmpty()) result_.contents.dealerZone = dealer + u'/' + zone;
  }

  void readDeal() {
    const PbnTag* tag = game_.tag(u"Deal"_s);
    if (!tag) {
      problem(game_.firstLine, messages::noDeal());
      return;
    }
    const PbnDealReading reading = readPbnDeal(tag->value);
    if (!reading.problem.isEmpty()) problem(tag->line, reading.problem);
    result_.contents.deal = reading.deal;
  }

  void readAuction() {
    bool inAuction = false;
    QStringList notes;
    static const QRegularExpression noteForm(u"^\\s*(\\d+)\\s*:\\s*(.*)$"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    for (const PbnTag& tag : game_.tags) {
      if (tag.name == u"Auction" && !auctionRead_) {
        inAuction = true;
        auctionRead_ = true;
        readCalls(tag);
      } else if (tag.name == u"Play") {
        inAuction = false;
      } else if (tag.name == u"Note" && inAuction) {
        const QRegularExpressionMatch m = noteForm.match(tag.value);
        notes << (m.hasMatch() ? u"*"_s + m.captured(1) + u": "_s + m.captured(2) : tag.value);
      }
    }
    result_.contents.notes = notes.join(u"\r\n"_s);
  }

  void readCalls(const PbnTag& tag) {
    QStringList cells;
    if (!isUnknown(tag.value)) {
      const int seat = playerOfPbnSeat(tag.value);
      if (!seat) return problem(tag.line, messages::unknownAuctionSeat(tag.value));
      if (dealer_)
        for (int k = clockwiseSteps(dealer_, seat); k > 0; --k) cells << u"-"_s;
    }
    const qsizetype firstCall = cells.size();
    for (const PbnToken& token : tag.data) {
      if (token.quoted || !readCallToken(token.text, cells, firstCall)) {
        problem(token.line, messages::notACall(token.text));
        return;
      }
    }
    result_.contents.auction = auctionMemo(cells);
  }

  // Adds what one token of the auction says to the cells; false when part of
  // it is neither a call nor a mark.
  static bool readCallToken(const QString& token, QStringList& cells, qsizetype firstCall) {
    static const QRegularExpression callForm(u"^(AP|PASS|XX|X|[1-7](?:NT|C|D|H|S))"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markForm(u"(=(\\d+)=|!!|!\\?|\\?!|\\?\\?|!|\\?|\\+|\\*|-|\\$\\d+|\\^\\d+)"_s);
    qsizetype at = 0;
    const QRegularExpressionMatch call = callForm.match(token);
    if (call.hasMatch()) {
      at = call.capturedLength();
      if (call.captured(1).compare(u"AP", Qt::CaseInsensitive) == 0) addClosingPasses(cells, firstCall);
      else cells << memoCall(call.captured(1));
    }
    while (at < token.size()) {
      const QRegularExpressionMatch mark =
          markForm.match(token, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      if (!mark.hasMatch()) return false;
      const QString m = mark.captured(1);
      const bool suffix = m.startsWith(u'!') || m.startsWith(u'?');
      if (cells.size() > firstCall && suffix) cells.last() += m;
      if (cells.size() > firstCall && !mark.captured(2).isEmpty()) cells.last() += u'*' + mark.captured(2);
      at += mark.capturedLength();
    }
    return true;
  }

  // "AP": the passes that end the auction (three after a bid, four when
  // nobody bid).
  static void addClosingPasses(QStringList& cells, qsizetype firstCall) {
    int trailing = 0;
    bool called = false;
    for (qsizetype i = firstCall; i < cells.size(); ++i) {
      if (cells[i].startsWith(u"pas"_s)) {
        ++trailing;
      } else {
        trailing = 0;
        called = true;
      }
    }
    for (int k = trailing; k < (called ? 3 : 4); ++k) cells << u"pas"_s;
  }

  const PbnGame& game_;
  PbnContents result_;
  int dealer_ = deal::Nobody;
  bool auctionRead_ = false;
};

}  // namespace

PbnContents gameContents(const PbnGame& game) { return ContentsReader(game).read(); }

}  // namespace handrecord
