// The text diagram: layouts of one, two and four hands, heading lines, the
// width of the left column, voids, closing lines and the refusal messages.

#include <gtest/gtest.h>

#include "article/article_messages.h"
#include "article/text_diagram.h"
#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "tests/unit/article_example.h"

using namespace Qt::StringLiterals;

// Failures print texts readably, blanks and all.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using article_example::ExampleDeal;
using article_example::dealFrom;

article::DiagramInput exampleInput() { return article_example::exampleInput(dealFrom(ExampleDeal)); }

// The closing lines for dealer West with an empty auction and no notes.
QStringList closingWithEmptyMemos() {
  return {u""_s, u"V       N       \u00d8       S       "_s, u""_s, u""_s, u""_s,
          u"Udspil: "_s, u"</pre>"_s};
}

QStringList render(const article::DiagramInput& in) {
  const article::DiagramResult result = article::renderTextDiagram(in);
  EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
  return result.lines;
}

// Marks for display from letters "N", "V", "Ø", "S".
std::array<bool, 5> marks(const QString& players) {
  std::array<bool, 5> m{};
  for (QChar c : players)
    for (int p = 1; p <= 4; ++p)
      if (deal::playerLetter(p) == QString(c)) m[p] = true;
  return m;
}

TEST(TextDiagram, WorkedExampleComesOutCharacterForCharacter) {
  const QStringList expected = {
      u"<pre>"_s,
      u"5. maj 2023 Klubaften"_s,
      u"NS: Berg - Dahl"_s,
      u"\u00d8V: Holm - Krog"_s,
      u"12      \u2660 EK5"_s,
      u"V/NS    \u2665 D32"_s,
      u"        \u2666 T987"_s,
      u"        \u2663 643"_s,
      u"\u2660 DB98   \u250c\u2500N\u2500\u2510  \u2660 T76"_s,
      u"\u2665 E7     V   \u00d8  \u2665 KBT98"_s,
      u"\u2666 K654   \u2514\u2500S\u2500\u2518  \u2666 "_s,
      u"\u2663 ET2           \u2663 DB985"_s,
      u"        \u2660 432"_s,
      u"        \u2665 654"_s,
      u"        \u2666 EDB32"_s,
      u"        \u2663 K7"_s,
      u""_s,
      u"V       N       \u00d8       S       "_s,
      u"1\u2666      pas     1\u2660      pas"_s,
      u""_s,
      u""_s,
      u"Udspil: "_s,
      u"</pre>"_s,
  };
  const QStringList lines = render(exampleInput());
  ASSERT_EQ(lines, expected);
  // The lengths of the worked example, trailing blanks included.
  const int lengths[] = {5, 21, 15, 15, 13, 13, 14, 13, 21, 23, 18, 23, 13, 13, 15, 12, 0, 32, 27, 0, 0, 8, 6};
  for (int i = 0; i < lines.size(); ++i) EXPECT_EQ(lines.at(i).size(), lengths[i]) << "line " << i + 1;
}

TEST(TextDiagram, WorkedExampleWithoutBoardInDiagramHasAHeadingLine) {
  article::DiagramInput in = exampleInput();
  in.boardInDiagram = false;
  const QStringList lines = render(in);
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines.mid(4, 5), (QStringList{u"12. V/NS"_s, u"        \u2660 EK5"_s, u"        \u2665 D32"_s,
                                         u"        \u2666 T987"_s, u"        \u2663 643"_s}));
  // Everything else as in the worked example.
  in.boardInDiagram = true;
  QStringList withBoard = render(in);
  EXPECT_EQ(lines.mid(9), withBoard.mid(8));
  EXPECT_EQ(lines.mid(0, 4), withBoard.mid(0, 4));
}

TEST(TextDiagram, OneHandInItsThreeForms) {
  const struct {
    const char* name;
    bool soloOnOneLine;
    bool boardInDiagram;
    QString board;
    QStringList hand;  // the lines between "<pre>" and the closing lines
  } rows[] = {
      {"one line (j1 has no effect)", true, true, u"12"_s,
       {u"12. V/NS. \u00d8sts h\u00e5nd:"_s, u"\u2660 T76 \u2665 KBT98 \u2666 - \u2663 DB985"_s}},
      {"one line, j1 unticked", true, false, u"12"_s,
       {u"12. V/NS. \u00d8sts h\u00e5nd:"_s, u"\u2660 T76 \u2665 KBT98 \u2666 - \u2663 DB985"_s}},
      {"board and dealer beside the hand", false, true, u"12"_s,
       {u"\u00d8sts h\u00e5nd:"_s, u"12      \u2660 T76"_s, u"V/NS    \u2665 KBT98"_s,
        u"        \u2666 "_s, u"        \u2663 DB985"_s}},
      {"dealer beside the hand when there is no board", false, true, QString(),
       {u"\u00d8sts h\u00e5nd:"_s, u"V/NS    \u2660 T76"_s, u"        \u2665 KBT98"_s,
        u"        \u2666 "_s, u"        \u2663 DB985"_s}},
      {"a board wider than the column runs into the symbol", false, true, u"Spil 1234"_s,
       {u"\u00d8sts h\u00e5nd:"_s, u"Spil 1234\u2660 T76"_s, u"V/NS    \u2665 KBT98"_s,
        u"        \u2666 "_s, u"        \u2663 DB985"_s}},
      {"heading line and four indented rows", false, false, u"12"_s,
       {u"12. V/NS. \u00d8sts h\u00e5nd:"_s, u"        \u2660 T76"_s, u"        \u2665 KBT98"_s,
        u"        \u2666 "_s, u"        \u2663 DB985"_s}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    article::DiagramInput in = exampleInput();
    in.auction.clear();
    in.marked = marks(u"\u00d8"_s);
    in.board = row.board;
    in.soloOnOneLine = row.soloOnOneLine;
    in.boardInDiagram = row.boardInDiagram;
    EXPECT_EQ(render(in), QStringList{u"<pre>"_s} + row.hand + closingWithEmptyMemos());
  }
}

TEST(TextDiagram, EveryPairingOfTwoHands) {
  const QStringList northWithBoard = {u"12      \u2660 EK5"_s, u"V/NS    \u2665 D32"_s,
                                      u"        \u2666 T987"_s, u"        \u2663 643"_s};
  const QStringList northPlain = {u"        \u2660 EK5"_s, u"        \u2665 D32"_s,
                                  u"        \u2666 T987"_s, u"        \u2663 643"_s};
  const QStringList south = {u"        \u2660 432"_s, u"        \u2665 654"_s,
                             u"        \u2666 EDB32"_s, u"        \u2663 K7"_s};
  const QStringList boxAlone = {u"         \u250c\u2500N\u2500\u2510  "_s,
                                u"         V   \u00d8  "_s,
                                u"         \u2514\u2500S\u2500\u2518  "_s};
  const QStringList westAndEast = {
      u"\u2660 DB98   \u250c\u2500N\u2500\u2510  \u2660 T76"_s,
      u"\u2665 E7     V   \u00d8  \u2665 KBT98"_s,
      u"\u2666 K654   \u2514\u2500S\u2500\u2518  \u2666 "_s,
      u"\u2663 ET2           \u2663 DB985"_s};
  const QStringList westAlone = {u"\u2660 DB98   \u250c\u2500N\u2500\u2510  "_s,
                                 u"\u2665 E7     V   \u00d8  "_s,
                                 u"\u2666 K654   \u2514\u2500S\u2500\u2518  "_s,
                                 u"\u2663 ET2           "_s};
  const QStringList eastAlone = {u"         \u250c\u2500N\u2500\u2510  \u2660 T76"_s,
                                 u"         V   \u00d8  \u2665 KBT98"_s,
                                 u"         \u2514\u2500S\u2500\u2518  \u2666 "_s,
                                 u"                \u2663 DB985"_s};
  const QString heading = u"12. V/NS"_s;
  const struct {
    QString marked;
    bool boardInDiagram;
    QStringList hands;  // between "<pre>" and the closing lines
  } rows[] = {
      {u"NS"_s, true, northWithBoard + boxAlone + south},
      {u"NS"_s, false, QStringList{heading} + northPlain + boxAlone + south},
      {u"V\u00d8"_s, true, QStringList{heading} + westAndEast},
      {u"V\u00d8"_s, false, QStringList{heading} + westAndEast},
      {u"NV"_s, true, northWithBoard + westAlone},
      {u"NV"_s, false, northPlain + westAlone},
      {u"N\u00d8"_s, true, northWithBoard + eastAlone},
      {u"N\u00d8"_s, false, northPlain + eastAlone},
      {u"SV"_s, true, westAlone + south},
      {u"SV"_s, false, westAlone + south},
      {u"S\u00d8"_s, true, eastAlone + south},
      {u"S\u00d8"_s, false, eastAlone + south},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.marked.toStdString() + (row.boardInDiagram ? " j1 ticked" : " j1 unticked"));
    article::DiagramInput in = exampleInput();
    in.auction.clear();
    in.marked = marks(row.marked);
    in.boardInDiagram = row.boardInDiagram;
    EXPECT_EQ(render(in), QStringList{u"<pre>"_s} + row.hands + closingWithEmptyMemos());
  }
}

TEST(TextDiagram, SevenCardSuitInWestWidensTheLeftColumnToNine) {
  article::DiagramInput in;
  in.deal = dealFrom(u"N:65.EKD2.EKD2.EKD V:EKDBT98.3.3.5432 \u00d8:7.BT9876.BT9.BT9 S:432.54.87654.876"_s);
  in.board = u"7"_s;
  in.dealerZone = u"S/Alle"_s;
  const QStringList expected = {
      u"<pre>"_s,
      u"7        \u2660 65"_s,
      u"S/Alle   \u2665 EKD2"_s,
      u"         \u2666 EKD2"_s,
      u"         \u2663 EKD"_s,
      u"\u2660 EKDBT98 \u250c\u2500N\u2500\u2510  \u2660 7"_s,
      u"\u2665 3       V   \u00d8  \u2665 BT9876"_s,
      u"\u2666 3       \u2514\u2500S\u2500\u2518  \u2666 BT9"_s,
      u"\u2663 5432           \u2663 BT9"_s,
      u"         \u2660 432"_s,
      u"         \u2665 54"_s,
      u"         \u2666 87654"_s,
      u"         \u2663 876"_s,
      u""_s,
      u"S       V       N       \u00d8       "_s,
      u""_s,
      u""_s,
      u""_s,
      u"Udspil: "_s,
      u"</pre>"_s,
  };
  EXPECT_EQ(render(in), expected);
}

TEST(TextDiagram, VoidInWestFillsUpToTheBoxAndVoidInEastEndsTheLine) {
  article::DiagramInput in = exampleInput();
  // West and East of the worked example change seats: West is void in diamonds.
  in.deal = dealFrom(
      u"N:EK5.D32.T987.643 V:T76.KBT98..DB985 \u00d8:DB98.E7.K654.ET2 S:432.654.EDB32.K7"_s);
  in.marked = marks(u"V\u00d8"_s);
  const QStringList lines = render(in);
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines.mid(1, 5),
            (QStringList{u"12. V/NS"_s,
                         u"\u2660 T76    \u250c\u2500N\u2500\u2510  \u2660 DB98"_s,
                         u"\u2665 KBT98  V   \u00d8  \u2665 E7"_s,
                         u"\u2666        \u2514\u2500S\u2500\u2518  \u2666 K654"_s,
                         u"\u2663 DB985         \u2663 ET2"_s}));
  // Back in their seats, East's void ends the row with the symbol's blank.
  in.deal = dealFrom(ExampleDeal);
  EXPECT_EQ(render(in).at(4), u"\u2666 K654   \u2514\u2500S\u2500\u2518  \u2666 "_s);
}

TEST(TextDiagram, LinesAboveTheFourHands) {
  const struct {
    const char* name;
    QString date, event, namesNS, namesEW, board;
    bool boardInDiagram;
    QStringList above;  // the lines between "<pre>" and North's first row
  } rows[] = {
      {"event without a date", QString(), u"Klubaften"_s, QString(), QString(), u"12"_s, true,
       {u"Klubaften"_s}},
      {"date of blanks only leaves an empty line", u"   "_s, QString(), QString(), QString(),
       u"12"_s, true, {u""_s}},
      {"date and event trimmed", u" 5. maj\t"_s, u"Hold "_s, QString(), QString(), u"12"_s, true,
       {u"5. maj\t Hold"_s}},
      {"names only", QString(), QString(), u"A - B"_s, u"C - D"_s, u"12"_s, true,
       {u"NS: A - B"_s, u"\u00d8V: C - D"_s}},
      {"heading without board", QString(), QString(), QString(), QString(), QString(), false,
       {u"V/NS"_s}},
      {"nothing at all", QString(), QString(), QString(), QString(), QString(), true, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    article::DiagramInput in = exampleInput();
    in.date = row.date;
    in.event = row.event;
    in.namesNS = row.namesNS;
    in.namesEW = row.namesEW;
    in.board = row.board;
    in.boardInDiagram = row.boardInDiagram;
    const QStringList lines = render(in);
    ASSERT_GT(lines.size(), row.above.size() + 1);
    EXPECT_EQ(lines.mid(1, row.above.size()), row.above);
    EXPECT_TRUE(lines.at(row.above.size() + 1).contains(deal::suitSymbol(deal::Suit::Spades)));
  }
}

TEST(TextDiagram, NoBoardPutsTheDealerInNorthsSpadeRow) {
  article::DiagramInput in = exampleInput();
  in.board.clear();
  const QStringList lines = render(in);
  EXPECT_EQ(lines.mid(4, 2), (QStringList{u"V/NS    \u2660 EK5"_s, u"        \u2665 D32"_s}));
}

TEST(TextDiagram, BiddingOrderLineFollowsTheDealer) {
  const struct { QString dealerZone; QString line; } rows[] = {
      {u"N/Ingen"_s, u"N       \u00d8       S       V       "_s},
      {u"\u00d8/NS"_s, u"\u00d8       S       V       N       "_s},
      {u"S/\u00d8V"_s, u"S       V       N       \u00d8       "_s},
      {u"V/Alle"_s, u"V       N       \u00d8       S       "_s},
      // Any other first character, lower case included: no line.
      {u"n/Alle"_s, QString()},
      {u"x"_s, QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.dealerZone.toStdString());
    article::DiagramInput in = exampleInput();
    in.dealerZone = row.dealerZone;
    const QStringList lines = render(in);
    const qsizetype blank = lines.indexOf(QString(), 5);
    ASSERT_EQ(blank, 16);
    QStringList tail = {u""_s, u"1\u2666      pas     1\u2660      pas"_s, u""_s, u""_s,
                        u"Udspil: "_s, u"</pre>"_s};
    if (!row.line.isEmpty()) tail.insert(1, row.line);
    EXPECT_EQ(lines.mid(16), tail);
  }
}

TEST(TextDiagram, AuctionAndNotesAreCopiedLineByLine) {
  const struct {
    const char* name;
    QString auction, notes;
    QStringList memoLines;
  } rows[] = {
      {"both empty", QString(), QString(), {u""_s, u""_s}},
      {"two auction lines", u"1\u2663 pas\r\n2\u2663 pas"_s, u"*1: forklaring"_s,
       {u"1\u2663 pas"_s, u"2\u2663 pas"_s, u"*1: forklaring"_s}},
      {"auction ending with a line break", u"1\u2663 pas\r\n"_s, u"note"_s,
       {u"1\u2663 pas"_s, u""_s, u"note"_s}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    article::DiagramInput in = exampleInput();
    in.auction = row.auction;
    in.notes = row.notes;
    const QStringList lines = render(in);
    EXPECT_EQ(lines.mid(18), row.memoLines + QStringList({u""_s, u"Udspil: "_s, u"</pre>"_s}));
  }
}

TEST(TextDiagram, ChecksInTheirOrder) {
  const QString full = ExampleDeal;
  // South's hand taken away: 39 cards.
  const QString noSouth = u"N:EK5.D32.T987.643 V:DB98.E7.K654.ET2 \u00d8:T76.KBT98..DB985 S:..."_s;
  // North lacks a card.
  const QString northTwelve = u"N:EK.D32.T987.643 V:DB98.E7.K654.ET2 \u00d8:T76.KBT98..DB985 S:..."_s;
  const struct {
    const char* name;
    QString deal, dealerZone, marked;
    const char16_t* message;  // nullptr: no message
    bool drawn;
  } rows[] = {
      {"no dealer comes first", northTwelve, QString(), QString(), article::NoDealerZoneMessage, false},
      {"no dealer even with no cards", u"N:... V:... \u00d8:... S:..."_s, QString(), QString(),
       article::NoDealerZoneMessage, false},
      {"no cards: quiet", u"N:... V:... \u00d8:... S:..."_s, u"V/NS"_s, u"NV"_s, nullptr, false},
      {"a hand of 12", northTwelve, u"V/NS"_s, QString(), article::HandNot0Or13Message, false},
      {"an empty hand marked, before the count of three", noSouth, u"V/NS"_s, u"NVS"_s,
       article::EmptyHandShownMessage, false},
      {"three hands marked", full, u"V/NS"_s, u"NV\u00d8"_s, article::ThreeHandsMessage, false},
      {"four hands marked is the four-hand diagram", full, u"V/NS"_s, u"NV\u00d8S"_s, nullptr, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    article::DiagramInput in = exampleInput();
    in.deal = dealFrom(row.deal);
    in.dealerZone = row.dealerZone;
    in.marked = marks(row.marked);
    const article::DiagramResult result = article::renderTextDiagram(in);
    const QString expected = row.message ? QString::fromUtf16(row.message) : QString();
    EXPECT_EQ(result.message, expected);
    EXPECT_EQ(!result.lines.isEmpty(), row.drawn);
  }
  // Four marks give the same block as none.
  article::DiagramInput all = exampleInput();
  all.marked = marks(u"NV\u00d8S"_s);
  EXPECT_EQ(render(all), render(exampleInput()));
}

TEST(TextDiagram, ThreeFullHandsWithoutMarksGiveOnlyTheFrame) {
  article::DiagramInput in = exampleInput();
  in.deal = dealFrom(u"N:EK5.D32.T987.643 V:DB98.E7.K654.ET2 \u00d8:T76.KBT98..DB985 S:..."_s);
  EXPECT_EQ(render(in), (QStringList{u"<pre>"_s, u""_s, u"V       N       \u00d8       S       "_s,
                                     u"1\u2666      pas     1\u2660      pas"_s, u""_s, u""_s,
                                     u"Udspil: "_s, u"</pre>"_s}));
}

TEST(TextDiagram, BlanksOfACount) {
  EXPECT_EQ(article::blanks(3), u"   "_s);
  EXPECT_EQ(article::blanks(0), QString());
  EXPECT_EQ(article::blanks(-2), QString());
}

}  // namespace
