// Constraint lines: the line count, the input lines and the phrases of a line.

#include <gtest/gtest.h>

#include "dealer/dealer_messages.h"
#include "dealer/line_analysis.h"
#include "dealer/whole_number.h"

using namespace Qt::StringLiterals;
using dealer::Step;
using dealer::StepKind;
using dealer::Steps;

namespace {

Step M(const QString& text) { return dealer::message(text); }
Step M(const char16_t* text) { return dealer::message(text); }
const Step L = dealer::listRecord();
const Step Start[] = {{StepKind::ClearOutput, {}}, {StepKind::ResetRecord, {}}};
const Step Closing = M(dealer::NotProgrammedMessage);

TEST(LineAnalysis, LineCountIsATrimmedWholeNumber) {
  const struct { QString text; std::optional<qint32> count; QString error; } rows[] = {
      {u"1"_s, 1, {}},
      {u" 3 "_s, 3, {}},
      {u"\t7\r\n"_s, 7, {}},
      {u"0"_s, 0, {}},
      {u"-2"_s, -2, {}},
      {u"+4"_s, 4, {}},
      {u"007"_s, 7, {}},
      {u"2147483647"_s, 2147483647, {}},
      {u"-2147483648"_s, -2147483647 - 1, {}},
      {u"2147483648"_s, std::nullopt, dealer::numberOutOfRangeMessage(u"2147483648"_s)},
      {u"-2147483649"_s, std::nullopt, dealer::numberOutOfRangeMessage(u"-2147483649"_s)},
      {u"99999999999999999999999"_s, std::nullopt,
       dealer::numberOutOfRangeMessage(u"99999999999999999999999"_s)},
      {u""_s, std::nullopt, dealer::notWholeNumberMessage(u""_s)},
      {u"  "_s, std::nullopt, dealer::notWholeNumberMessage(u""_s)},
      {u"x"_s, std::nullopt, dealer::notWholeNumberMessage(u"x"_s)},
      {u"1 2"_s, std::nullopt, dealer::notWholeNumberMessage(u"1 2"_s)},
      {u"1.5"_s, std::nullopt, dealer::notWholeNumberMessage(u"1.5"_s)},
      {u"+"_s, std::nullopt, dealer::notWholeNumberMessage(u"+"_s)},
      {u"--1"_s, std::nullopt, dealer::notWholeNumberMessage(u"--1"_s)},
      {u"$10"_s, std::nullopt, dealer::notWholeNumberMessage(u"$10"_s)},
      {u"0x10"_s, std::nullopt, dealer::notWholeNumberMessage(u"0x10"_s)},
      {u"\u0663"_s, std::nullopt, dealer::notWholeNumberMessage(u"\u0663"_s)},  // Arabic-Indic three
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text.toStdString());
    const dealer::LineCount count = dealer::readLineCount(row.text);
    EXPECT_EQ(count.count, row.count);
    EXPECT_EQ(count.error, row.error);
  }
  EXPECT_EQ(dealer::notWholeNumberMessage(u"x"_s), u"\"x\" er ikke et helt tal"_s);
}

TEST(LineAnalysis, InputLinesCountAnEmptyMemoAsOneEmptyLine) {
  EXPECT_EQ(dealer::inputLines(u""_s), QStringList{QString()});
  EXPECT_EQ(dealer::inputLines(u"\r\n"_s), QStringList{QString()});
  EXPECT_EQ(dealer::inputLines(u"a\r\nb\r\n"_s), (QStringList{u"a"_s, u"b"_s}));
  const QStringList lines{u"a"_s};
  EXPECT_EQ(dealer::lineAt(lines, 0), u"a"_s);
  EXPECT_EQ(dealer::lineAt(lines, 1), QString());
  EXPECT_EQ(dealer::lineAt(lines, 2147483647), QString());
}

TEST(LineAnalysis, PhrasesOfALine) {
  const struct { QString line; Steps steps; } rows[] = {
      {u""_s, {M(dealer::EmptyInputMessage)}},
      {u" \t "_s, {M(dealer::EmptyInputMessage)}},
      {u"spar 5, hjerter 4"_s, {M(u"Firstcolor: 5"_s), L, M(u"Firstcolor: 6"_s), L, Closing}},
      {u"spar hjerter ruder, HP 12-15"_s,
       {M(u"Firstcolor: 5"_s), M(u"Secondcolor: 6"_s), M(dealer::ThreeColorsMessage),
        M(u"Firstquality: 1"_s), L, Closing}},
      {u",,"_s, {L, L, Closing}},
      {u" , spar ,, "_s, {L, M(u"Firstcolor: 5"_s), L, L, Closing}},
      {u"5=3, spar"_s, {M(dealer::EqualSignsMessage), M(u"Firstcolor: 5"_s), L, Closing}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    Steps expected(std::begin(Start), std::end(Start));
    expected.insert(expected.end(), row.steps.begin(), row.steps.end());
    EXPECT_EQ(dealer::analysisOfLine(row.line), expected);
  }
}

TEST(LineAnalysis, ANumberTooLargeEndsTheLineWithoutItsClosingMessage) {
  Steps out;
  EXPECT_FALSE(dealer::Dealer_AnalyzeInput(u"spar, +99999999999, hjerter"_s, out));
  const Steps expected{M(u"Firstcolor: 5"_s), L, M(u"strtal+99999999999"_s),
                       dealer::error(dealer::numberOutOfRangeMessage(u"99999999999"_s))};
  EXPECT_EQ(out, expected);
}

}  // namespace
