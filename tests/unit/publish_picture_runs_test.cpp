// The diagram picture's text layout: tab stops, the runs a line is drawn in
// (colour, columns, gaps, characters of another width) and the save format
// chosen by a file name.

#include <gtest/gtest.h>

#include "publish/picture_format.h"
#include "publish/picture_runs.h"

using namespace Qt::StringLiterals;
using publish::TextRun;

// Failures print texts and runs readably.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
namespace publish {
static void PrintTo(const TextRun& run, std::ostream* os) {
  *os << "{" << run.column << ", \"" << run.text.toStdString() << "\", " << (run.red ? "red" : "black") << "}";
}
}  // namespace publish

namespace {

TEST(PublishPictureRuns, TabsStopEveryEightColumns) {
  struct Row {
    QString line;
    QString expanded;
  };
  const Row rows[] = {
      {u""_s, u""_s},
      {u"pas"_s, u"pas"_s},
      {u"\t"_s, u"        "_s},
      {u"1\u2666\tpas"_s, u"1\u2666      pas"_s},
      {u"pas\tpas\t1NT\tpas"_s, u"pas     pas     1NT     pas"_s},
      // A tab right on a stop still moves a whole stop on.
      {u"12345678\tX"_s, u"12345678        X"_s},
      {u"1234567\tX"_s, u"1234567 X"_s},
      {u"\t\tX"_s, u"                X"_s},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    EXPECT_EQ(publish::expandTabs(row.line), row.expanded);
  }
}

TEST(PublishPictureRuns, LineIsCutAtColourChangesAndWideGaps) {
  struct Row {
    const char* what;
    QString line;
    QList<TextRun> runs;
  };
  const Row rows[] = {
      {"empty line", u""_s, {}},
      {"blanks only", u"        "_s, {}},
      {"spade line of the worked example", u"12      \u2660 EK5"_s,
       {{0, u"12"_s, false}, {8, u"\u2660 EK5"_s, false}}},
      {"heart line", u"V/NS    \u2665 D32"_s,
       {{0, u"V/NS"_s, false}, {8, u"\u2665"_s, true}, {10, u"D32"_s, false}}},
      {"diamond void at the end, trailing blank dropped", u"\u2666 K654   \u2514\u2500S\u2500\u2518  \u2666 "_s,
       {{0, u"\u2666"_s, true}, {2, u"K654"_s, false}, {9, u"\u2514\u2500S\u2500\u2518"_s, false},
        {16, u"\u2666"_s, true}}},
      {"single blanks stay inside a run", u"5. maj 2023 Klubaften"_s, {{0, u"5. maj 2023 Klubaften"_s, false}}},
      {"symbols inside a word", u"1\u2666 1\u2665 2\u2663"_s,
       {{0, u"1"_s, false}, {1, u"\u2666"_s, true}, {3, u"1"_s, false}, {4, u"\u2665"_s, true},
        {6, u"2\u2663"_s, false}}},
      {"two reds next to each other are one run", u"x\u2665\u2666y"_s,
       {{0, u"x"_s, false}, {1, u"\u2665\u2666"_s, true}, {3, u"y"_s, false}}},
      {"leading blanks give the column", u"   pas"_s, {{3, u"pas"_s, false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(publish::textRuns(row.line), row.runs);
  }
}

TEST(PublishPictureRuns, CharacterOfAnotherWidthIsARunOfItsOwn) {
  // As if the box-drawing characters came from a wider fallback font.
  const auto wide = [](QChar c) { return c == u'\u2500' || c == u'\u250c' || c == u'\u2510'; };
  struct Row {
    QString line;
    QList<TextRun> runs;
  };
  const Row rows[] = {
      {u"\u250c\u2500N\u2500\u2510"_s,
       {{0, u"\u250c"_s, false}, {1, u"\u2500"_s, false}, {2, u"N"_s, false}, {3, u"\u2500"_s, false},
        {4, u"\u2510"_s, false}}},
      {u"\u2660 DB98   \u250c\u2500N"_s,
       {{0, u"\u2660 DB98"_s, false}, {9, u"\u250c"_s, false}, {10, u"\u2500"_s, false}, {11, u"N"_s, false}}},
      {u"ab"_s, {{0, u"ab"_s, false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    EXPECT_EQ(publish::textRuns(row.line, wide), row.runs);
  }
}

TEST(PublishPictureFormat, SuffixSvgInAnyCaseMeansSvgElsePng) {
  using publish::PictureFormat;
  struct Row {
    QString path;
    PictureFormat format;
  };
  const Row rows[] = {
      {u"/home/ole/diagram.svg"_s, PictureFormat::Svg},
      {u"diagram.SVG"_s, PictureFormat::Svg},
      {u"diagram.Svg"_s, PictureFormat::Svg},
      {u"spil 12.v2.svg"_s, PictureFormat::Svg},
      {u"diagram.png"_s, PictureFormat::Png},
      {u"diagram.PNG"_s, PictureFormat::Png},
      {u"diagram"_s, PictureFormat::Png},
      {u"diagram."_s, PictureFormat::Png},
      {u"diagram.svg.png"_s, PictureFormat::Png},
      {u"diagram.svgz"_s, PictureFormat::Png},
      {u"/tmp/billeder.svg/diagram"_s, PictureFormat::Png},
      {u"C:\\Billeder\\diagram.svg"_s, PictureFormat::Svg},
      {u""_s, PictureFormat::Png},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path.toStdString());
    EXPECT_EQ(publish::formatOfPath(row.path), row.format);
  }
}

}  // namespace
