// The article conversions: HTML for the clipboard, suit letters to suit
// symbols, preformatted blocks around the selection and the whole article.

#include <gtest/gtest.h>

#include "article/card_symbols.h"
#include "article/html_export.h"
#include "article/preformat.h"

using namespace Qt::StringLiterals;

// Failures print texts readably, blanks and all.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

const QString Red = u"<span style=\"color: #ff0000;\">"_s;

TEST(ArticleHtml, RunningTextGetsBreaksAndPreformattedBlocksStayAsTheyAre) {
  const struct {
    const char* name;
    QString article;
    QString html;
  } rows[] = {
      {"empty article", QString(), QString()},
      {"running text", u"Spil 1\r\n\r\nslut"_s, u"Spil 1<br>\r\n<br>\r\nslut<br>\r\n"_s},
      {"a block without breaks, text after it with them again",
       u"f\u00f8r\r\n<pre>\r\n\u2660 EK5\r\n</pre>\r\nefter"_s,
       u"f\u00f8r<br>\r\n<pre>\r\n\u2660 EK5\r\n</pre>\r\nefter<br>\r\n"_s},
      {"red hearts and diamonds inside and outside a block",
       u"1\u2665 2\u2666 3\u2663 4\u2660\r\n<pre>\r\n\u2665 K\r\n</pre>"_s,
       u"1"_s + Red + u"\u2665</span> 2"_s + Red + u"\u2666</span> 3\u2663 4\u2660<br>\r\n<pre>\r\n"_s +
           Red + u"\u2665</span> K\r\n</pre>\r\n"_s},
      {"angle brackets and ampersands are copied", u"a < b & c > d"_s, u"a < b & c > d<br>\r\n"_s},
      {"tags are recognised exactly", u" <pre>\r\n<PRE>\r\n<pre> \r\nx"_s,
       u" <pre><br>\r\n<PRE><br>\r\n<pre> <br>\r\nx<br>\r\n"_s},
      {"a closing tag without an opening one", u"</pre>\r\nx"_s, u"</pre>\r\nx<br>\r\n"_s},
      {"lone line feeds and carriage returns break lines", u"a\nb\rc"_s,
       u"a<br>\r\nb<br>\r\nc<br>\r\n"_s},
      {"a block left open to the end", u"<pre>\r\nx\r\n"_s, u"<pre>\r\nx\r\n"_s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(article::articleToHtml(row.article), row.html);
  }
}

TEST(ArticleCardSymbols, SuitLettersBesideCardsBecomeSymbols) {
  const struct { QString line; QString rewritten; } rows[] = {
      {u"1S"_s, u"1\u2660"_s},
      {u"SE"_s, u"\u2660E"_s},
      {u"KK"_s, u"\u2663K"_s},
      {u"HK"_s, u"\u2665K"_s},
      {u"\u2660 K"_s, u"\u2660 K"_s},
      {u"S EK5"_s, u"\u2660 EK5"_s},
      {u"Kongen"_s, u"Kongen"_s},
      {u"3NT"_s, u"3NT"_s},
      {u"S       V       N       \u00d8       "_s, u"S       V       N       \u00d8       "_s},
      {u"s h r k sE hK"_s, u"s h r k sE hK"_s},
      {u"S0"_s, u"S0"_s},
      {u"ST"_s, u"\u2660T"_s},
      {u"S1"_s, u"\u26601"_s},
      {u"2R 3H 4K"_s, u"2\u2666 3\u2665 4\u2663"_s},
      // After a card letter nothing is replaced: "EK" keeps its king.
      {u"RD EK"_s, u"\u2666D EK"_s},
      // A line with a capital V keeps only its first letter.
      {u"S EK5 V: H9"_s, u"S EK5 V: \u2665" u"9"_s},
      // Not at the start: a blank after the letter is not enough.
      {u"x S EK"_s, u"x S EK"_s},
      // Decisions look at the line before any change: "SS5" gives "S" then "♠5".
      {u"SS5"_s, u"S\u26605"_s},
      {QString(), QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    EXPECT_EQ(article::lineWithCardSymbols(row.line), row.rewritten);
  }
}

TEST(ArticleCardSymbols, WholeArticleEndsEveryLineWithABreak) {
  EXPECT_EQ(article::articleWithCardSymbols(u"S EK5\r\n\r\nH D32"_s),
            u"\u2660 EK5\r\n\r\n\u2665 D32\r\n"_s);
  EXPECT_EQ(article::articleWithCardSymbols(QString()), QString());
}

TEST(ArticlePreformat, RebuildAroundTheSelection) {
  const QStringList diagram = {u"<pre>"_s, u"D"_s, u"</pre>"_s};
  const struct {
    const char* name;
    QString article;
    int start, length;
    QStringList inserted;
    QString text;
    int caret;
  } rows[] = {
      {"nothing marked: a break at the caret and at the end", u"abcd"_s, 2, 0, {},
       u"ab\r\ncd\r\n"_s, 4},
      {"caret at the start of a line leaves an empty line", u"ab\r\ncd"_s, 4, 0, {},
       u"ab\r\n\r\ncd\r\n"_s, 6},
      {"marked text wrapped", u"ab\r\nXY\r\ncd"_s, 4, 2, {},
       u"ab\r\n\r\n<pre>\r\nXY\r\n</pre>\r\n\r\ncd\r\n"_s, 25},
      {"marked text ending with a break has an empty line before </pre>", u"ab\r\nXY\r\ncd"_s, 4,
       4, {}, u"ab\r\n\r\n<pre>\r\nXY\r\n\r\n</pre>\r\ncd\r\n"_s, 27},
      {"diagram at the caret at the end", u"ab"_s, 2, 0, diagram,
       u"ab\r\n<pre>\r\nD\r\n</pre>\r\n\r\n"_s, 22},
      {"diagram in front of the marked text", u"aXb"_s, 1, 1, diagram,
       u"a\r\n<pre>\r\nD\r\n</pre>\r\n<pre>\r\nX\r\n</pre>\r\nb\r\n"_s, 39},
      {"empty article", QString(), 0, 0, {}, u"\r\n\r\n"_s, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const article::Rebuilt rebuilt =
        article::rebuildAroundSelection(row.article, row.start, row.length, row.inserted);
    EXPECT_EQ(rebuilt.text, row.text);
    EXPECT_EQ(rebuilt.caret, row.caret);
    // The caret stands on the first character of the text after the selection.
    EXPECT_EQ(rebuilt.text.mid(rebuilt.caret), row.article.mid(row.start + row.length) + u"\r\n"_s);
  }
}

TEST(ArticlePreformat, WholeArticleBecomesOneBlockWithoutItsMarkers) {
  EXPECT_EQ(article::preformatWholeArticle(
                u"a\r\n<pre>\r\nb\r\nx</pre>y\r\n[diagram=]\r\nc [=diagram]\r\n<PRE>\r\n[Diagram=]"_s),
            u"<pre>\r\na\r\nb\r\n<PRE>\r\n[Diagram=]\r\n</pre>\r\n"_s);
  EXPECT_EQ(article::preformatWholeArticle(QString()), u"<pre>\r\n</pre>\r\n"_s);
}

}  // namespace
