#include "article/text_diagram.h"

#include <algorithm>
#include <array>

#include "article/article_messages.h"
#include "deal/card_codec.h"
#include "deal/vocabulary.h"
#include "text/text_lines.h"

namespace article {
namespace {

using deal::Seat;
using deal::Suit;
constexpr Seat North = Seat::North;
constexpr Seat East = Seat::East;
constexpr Seat South = Seat::South;
constexpr Seat West = Seat::West;

// The compass box beside the suit rows, one row per display row.
const char16_t* const CompassBox[5] = {
    u"",
    u" \u250c\u2500N\u2500\u2510  ",
    u" V   \u00d8  ",
    u" \u2514\u2500S\u2500\u2518  ",
    u"        ",
};

QString box(int row) { return QString::fromUtf16(CompassBox[row]); }

// "♠ " and the like: the symbol of the suit and one blank.
QString sign(Suit suit) { return QString(deal::suitSymbol(suit)) + u' '; }

// Adds text as lines: every line break in it starts a new line, and a break
// at the end leaves an empty line after it; an empty text adds one empty line.
void addLines(QStringList& lines, const QString& text) {
  lines += text::splitLines(text);
  if (text.isEmpty() || text.endsWith(u'\r') || text.endsWith(u'\n')) lines.append(QString());
}

// The players of the bidding-order line, clockwise from the dealer letter;
// empty for any other first character.
QString biddingOrderLine(const QString& dealerZone) {
  if (dealerZone.isEmpty()) return {};
  const std::optional<Seat> dealer = deal::seatOfDanishLetter(dealerZone.at(0));
  if (!dealer) return {};
  QString line;
  for (int step = 0; step < 4; ++step)
    line += QString(deal::danishLetter(deal::clockwise(*dealer, step))) + blanks(7);
  return line;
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
    for (Seat p : deal::DiagramOrder) {
      count(p) = in_.deal.cardCount(p);
      dealt += count(p);
    }
    if (dealt == 0) {
      stopQuietly_ = true;
      return {};
    }
    for (Seat p : deal::DiagramOrder)
      if (count(p) != 0 && count(p) != 13) return QString::fromUtf16(HandNot0Or13Message);
    for (Seat p : deal::DiagramOrder) {
      shown(p) = in_.marked[deal::playerNumber(p)];
      if (!shown(p)) continue;
      if (count(p) == 0) return QString::fromUtf16(EmptyHandShownMessage);
      ++showCount_;
    }
    if (showCount_ == 3) return QString::fromUtf16(ThreeHandsMessage);
    if (showCount_ == 0 && dealt == 52) {
      show_.fill(true);
      showCount_ = 4;
    }
    return {};
  }

  void buildSuits() {
    for (Seat p : deal::AllSeats)
      for (Suit s : deal::AllSuits) cards(p, s) = in_.deal.suitText(p, s);
    int longestWest = 0;
    for (Suit s : deal::AllSuits) longestWest = std::max(longestWest, len(cards(West, s)));
    W_ = std::max(8, longestWest + 2);
  }

  void linesAbove() {
    if (showCount_ == 1) {
      for (Seat p : deal::AllSeats)
        if (shown(p)) active_ = p;
      dealerOneHand_ = QStringLiteral(". ") + deal::danishName(active_) + QStringLiteral("s h\u00e5nd:");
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
        (showCount_ == 2 && shown(West) && shown(East)) ||
        (showCount_ == 2 && shown(North) && shown(South) && !j1) ||
        (showCount_ == 4 && !j1);
    if (heading)
      add(B_.isEmpty() ? Z_ + dealerOneHand_ : B_ + QStringLiteral(". ") + Z_ + dealerOneHand_);
  }

  void oneHand() {
    const Seat p = active_;
    if (in_.soloOnOneLine) {
      QString line;
      for (Suit s : deal::AllSuits) {
        line += u' ' + sign(s);
        line += cards(p, s).isEmpty() ? QStringLiteral("-") : cards(p, s);
      }
      add(text::trimControls(line));
      return;
    }
    if (in_.boardInDiagram) {
      add(dealerOneHand_.mid(2));
      if (!B_.isEmpty()) {
        add(B_ + blanks(8 - len(B_)) + row(p, Suit::Spades));
        add(Z_ + blanks(8 - len(Z_)) + row(p, Suit::Hearts));
      } else {
        add(Z_ + blanks(8 - len(Z_)) + row(p, Suit::Spades));
        add(blanks(8) + row(p, Suit::Hearts));
      }
      add(blanks(8) + row(p, Suit::Diamonds));
      add(blanks(8) + row(p, Suit::Clubs));
      return;
    }
    for (Suit s : deal::AllSuits) add(blanks(8) + row(p, s));
  }

  void severalHands() {
    const bool j1 = in_.boardInDiagram;
    if (shown(North)) {
      if (j1)
        add(B_.isEmpty() ? Z_ + blanks(W_ - len(Z_)) + row(North, Suit::Spades)
                         : B_ + blanks(W_ - len(B_)) + row(North, Suit::Spades));
      else
        add(blanks(W_) + row(North, Suit::Spades));
      if (j1 && !B_.isEmpty())
        add(Z_ + blanks(W_ - len(Z_)) + row(North, Suit::Hearts));
      else
        add(blanks(W_) + row(North, Suit::Hearts));
      add(blanks(W_) + row(North, Suit::Diamonds));
      add(blanks(W_) + row(North, Suit::Clubs));
    }
    if (shown(West) || shown(East)) {
      for (int r = 1; r <= 4; ++r) {
        const Suit s = deal::AllSuits[r - 1];
        QString line;
        if (shown(West))
          line = row(West, s) + blanks(W_ - 2 - len(cards(West, s)));
        else
          line = blanks(W_);
        line += box(r);
        if (shown(East)) line += row(East, s);
        add(line);
      }
    }
    if (shown(South)) {
      if (!shown(West) && !shown(East))
        for (int r = 1; r <= 3; ++r) add(blanks(W_) + box(r));
      for (Suit s : deal::AllSuits) add(blanks(W_) + row(South, s));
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

  // The symbol, its blank and the cards of one suit of seat p.
  QString row(Seat p, Suit s) const { return sign(s) + cards_[int(p)][int(s)]; }
  int& count(Seat p) { return count_[int(p)]; }
  bool& shown(Seat p) { return show_[int(p)]; }
  QString& cards(Seat p, Suit s) { return cards_[int(p)][int(s)]; }
  static int len(const QString& text) { return static_cast<int>(text.size()); }
  void add(const QString& line) { addLines(lines_, line); }

  const DiagramInput& in_;
  const QString B_;
  const QString Z_;
  std::array<int, 4> count_{};  // by seat
  std::array<bool, 4> show_{};  // by seat
  int showCount_ = 0;
  bool stopQuietly_ = false;
  QString cards_[4][4];  // by seat, then suit
  int W_ = 8;
  Seat active_ = North;
  QString dealerOneHand_;
  QStringList lines_;
};

}  // namespace

QString blanks(int n) { return n > 0 ? QString(n, u' ') : QString(); }

DiagramResult renderTextDiagram(const DiagramInput& input) { return Renderer(input).run(); }

}  // namespace article
