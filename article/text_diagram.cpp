#include "article/text_diagram.h"

#include <algorithm>

#include "article/article_messages.h"
#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "text/text_lines.h"

namespace article {
namespace {

using deal::East;
using deal::North;
using deal::South;
using deal::West;

// The compass box beside the suit rows, one row per display row.
const char16_t* const CompassBox[5] = {
    u"",
    u" \u250c\u2500N\u2500\u2510  ",
    u" V   \u00d8  ",
    u" \u2514\u2500S\u2500\u2518  ",
    u"        ",
};

QString box(int row) { return QString::fromUtf16(CompassBox[row]); }

// "♠ " and the like: the symbol of suit 1..4 and one blank.
QString sign(int suit) { return QString(deal::suitSymbol(suit)) + u' '; }

// Adds text as lines: every line break in it starts a new line, and a break
// at the end leaves an empty line after it; an empty text adds one empty line.
void addLines(QStringList& lines, const QString& text) {
  lines += text::splitLines(text);
  if (text.isEmpty() || text.endsWith(u'\r') || text.endsWith(u'\n')) lines.append(QString());
}

// The players of the bidding-order line, by the dealer letter; empty for any
// other first character.
QString biddingOrderLine(const QString& dealerZone) {
  static const struct { char16_t dealer; int order[4]; } orders[] = {
      {u'N', {North, East, South, West}},
      {u'\u00d8', {East, South, West, North}},
      {u'S', {South, West, North, East}},
      {u'V', {West, North, East, South}},
  };
  if (dealerZone.isEmpty()) return {};
  for (const auto& o : orders) {
    if (dealerZone.at(0) != QChar(o.dealer)) continue;
    QString line;
    for (int player : o.order) line += deal::playerLetter(player) + NUB(7);
    return line;
  }
  return {};
}

class Renderer {
 public:
  explicit Renderer(const DiagramInput& in) : in_(in), B_(in.board), Z_(in.dealerZone) {}

  DiagramResult run() {
    DiagramResult result;
    if (const QString message = check(); !message.isEmpty() || stopQuietly_) {
      result.message = message;
      return result;
    }
    buildSuits();
    add(QStringLiteral("<pre>"));
    linesAbove();
    if (showCount_ == 1)
      oneHand();
    else if (showCount_ >= 2)
      severalHands();
    closingLines();
    result.lines = std::move(lines_);
    return result;
  }

 private:
  // The checks in their order; the message of the first that fails.
  QString check() {
    if (Z_.isEmpty()) return QString::fromUtf16(NoDealerZoneMessage);
    int dealt = 0;
    for (int p = North; p <= South; ++p) {
      count_[p] = in_.deal.cardCount(p);
      dealt += count_[p];
    }
    if (dealt == 0) {
      stopQuietly_ = true;
      return {};
    }
    for (int p = North; p <= South; ++p)
      if (count_[p] != 0 && count_[p] != 13) return QString::fromUtf16(HandNot0Or13Message);
    for (int p = North; p <= South; ++p) {
      show_[p] = in_.marked[p];
      if (!show_[p]) continue;
      if (count_[p] == 0) return QString::fromUtf16(EmptyHandShownMessage);
      ++showCount_;
    }
    if (showCount_ == 3) return QString::fromUtf16(ThreeHandsMessage);
    if (showCount_ == 0 && dealt == 52) {
      for (int p = North; p <= South; ++p) show_[p] = true;
      showCount_ = 4;
    }
    return {};
  }

  void buildSuits() {
    for (int p = North; p <= South; ++p)
      for (int s = deal::Clubs; s <= deal::Spades; ++s) cards_[p][s] = in_.deal.suitText(p, s);
    int longestWest = 0;
    for (int s = deal::Clubs; s <= deal::Spades; ++s)
      longestWest = std::max(longestWest, static_cast<int>(cards_[West][s].size()));
    W_ = std::max(8, longestWest + 2);
  }

  void linesAbove() {
    if (showCount_ == 1) {
      for (int p = North; p <= South; ++p)
        if (show_[p]) active_ = p;
      dealerOneHand_ = QStringLiteral(". ") + deal::playerName(active_) + QStringLiteral("s h\u00e5nd:");
    }
    if (showCount_ == 4) {
      QString dateAndEvent = in_.date;
      if (!in_.event.isEmpty()) dateAndEvent += u' ' + in_.event;
      if (!dateAndEvent.isEmpty()) add(text::trimControls(dateAndEvent));
      if (!in_.namesNS.isEmpty()) add(QStringLiteral("NS: ") + in_.namesNS);
      if (!in_.namesEW.isEmpty()) add(QStringLiteral("\u00d8V: ") + in_.namesEW);
    }
    const bool j1 = in_.boardInDiagram;
    const bool heading =
        (showCount_ == 1 && (in_.soloOnOneLine || !j1)) ||
        (showCount_ == 2 && show_[West] && show_[East]) ||
        (showCount_ == 2 && show_[North] && show_[South] && !j1) ||
        (showCount_ == 4 && !j1);
    if (heading)
      add(B_.isEmpty() ? Z_ + dealerOneHand_ : B_ + QStringLiteral(". ") + Z_ + dealerOneHand_);
  }

  void oneHand() {
    const int p = active_;
    if (in_.soloOnOneLine) {
      QString line;
      for (int s = deal::Spades; s >= deal::Clubs; --s) {
        line += u' ' + sign(s);
        line += cards_[p][s].isEmpty() ? QStringLiteral("-") : cards_[p][s];
      }
      add(text::trimControls(line));
      return;
    }
    if (in_.boardInDiagram) {
      add(dealerOneHand_.mid(2));
      if (!B_.isEmpty()) {
        add(B_ + NUB(8 - len(B_)) + row(p, deal::Spades));
        add(Z_ + NUB(8 - len(Z_)) + row(p, deal::Hearts));
      } else {
        add(Z_ + NUB(8 - len(Z_)) + row(p, deal::Spades));
        add(NUB(8) + row(p, deal::Hearts));
      }
      add(NUB(8) + row(p, deal::Diamonds));
      add(NUB(8) + row(p, deal::Clubs));
      return;
    }
    for (int s = deal::Spades; s >= deal::Clubs; --s) add(NUB(8) + row(p, s));
  }

  void severalHands() {
    const bool j1 = in_.boardInDiagram;
    if (show_[North]) {
      if (j1)
        add(B_.isEmpty() ? Z_ + NUB(W_ - len(Z_)) + row(North, deal::Spades)
                         : B_ + NUB(W_ - len(B_)) + row(North, deal::Spades));
      else
        add(NUB(W_) + row(North, deal::Spades));
      if (j1 && !B_.isEmpty())
        add(Z_ + NUB(W_ - len(Z_)) + row(North, deal::Hearts));
      else
        add(NUB(W_) + row(North, deal::Hearts));
      add(NUB(W_) + row(North, deal::Diamonds));
      add(NUB(W_) + row(North, deal::Clubs));
    }
    if (show_[West] || show_[East]) {
      for (int r = 1; r <= 4; ++r) {
        const int s = deal::suitOfRow(r);
        QString line;
        if (show_[West])
          line = row(West, s) + NUB(W_ - 2 - len(cards_[West][s]));
        else
          line = NUB(W_);
        line += box(r);
        if (show_[East]) line += row(East, s);
        add(line);
      }
    }
    if (show_[South]) {
      if (!show_[West] && !show_[East])
        for (int r = 1; r <= 3; ++r) add(NUB(W_) + box(r));
      for (int s = deal::Spades; s >= deal::Clubs; --s) add(NUB(W_) + row(South, s));
    }
  }

  void closingLines() {
    add(QString());
    if (const QString order = biddingOrderLine(Z_); !order.isEmpty()) add(order);
    add(in_.auction);
    add(in_.notes);
    if (!in_.doubleDummy.isEmpty()) {
      add(QString());
      for (const QString& line : in_.doubleDummy) add(line);
    }
    add(QString());
    add(QStringLiteral("Udspil: "));
    add(QStringLiteral("</pre>"));
  }

  // The symbol, its blank and the cards of one suit of player p.
  QString row(int p, int s) const { return sign(s) + cards_[p][s]; }
  static int len(const QString& text) { return static_cast<int>(text.size()); }
  void add(const QString& line) { addLines(lines_, line); }

  const DiagramInput& in_;
  const QString B_;
  const QString Z_;
  int count_[5] = {};
  bool show_[5] = {};
  int showCount_ = 0;
  bool stopQuietly_ = false;
  QString cards_[5][5];
  int W_ = 8;
  int active_ = 0;
  QString dealerOneHand_;
  QStringList lines_;
};

}  // namespace

QString NUB(int n) { return n > 0 ? QString(n, u' ') : QString(); }

DiagramResult renderTextDiagram(const DiagramInput& input) { return Renderer(input).run(); }

}  // namespace article
