// The dealer/vulnerability text: typing assistance, headings, board cycle.

#include <gtest/gtest.h>

#include "deal/dealer_zone.h"
#include "form/headless/headless_session.h"

using namespace Qt::StringLiterals;

namespace {

TEST(DealerZone, CompletionOfTheRawText) {
  struct Row {
    QString raw;
    bool changes;
    QString text;
    int caret;
  };
  const Row rows[] = {
      // A lone dealer letter: lower case or with blanks is completed by "/".
      {u"n"_s, true, u"N/"_s, 2},
      {u"\u00f8"_s, true, u"\u00d8/"_s, 2},
      {u" S "_s, true, u"S/"_s, 2},
      {u"v\t"_s, true, u"V/"_s, 2},
      // The same letter alone in upper case: the "/" was deleted, the dealer goes.
      {u"N"_s, true, u""_s, 0},
      {u"\u00d8"_s, true, u""_s, 0},
      // Any other single character stays.
      {u"x"_s, false, {}, 0},
      {u"/"_s, false, {}, 0},
      // Two characters, or four and more: left alone.
      {u"N/"_s, false, {}, 0},
      {u"n/"_s, false, {}, 0},
      {u"N/In"_s, false, {}, 0},
      {u"N/Ingen"_s, false, {}, 0},
      {u"hello world"_s, false, {}, 0},
      // Empty and blank texts.
      {u""_s, false, {}, 0},
      {u"   "_s, false, {}, 0},
      // Three characters: the sixteen abbreviations, in either case.
      {u"N/i"_s, true, u"N/Ingen"_s, 7},
      {u"N/n"_s, true, u"N/NS"_s, 4},
      {u"n/\u00f8"_s, true, u"N/\u00d8V"_s, 4},
      {u"N/A"_s, true, u"N/Alle"_s, 6},
      {u"\u00d8/I"_s, true, u"\u00d8/Ingen"_s, 7},
      {u"s/n"_s, true, u"S/NS"_s, 4},
      {u"V/\u00d8"_s, true, u"V/\u00d8V"_s, 4},
      {u"v/a"_s, true, u"V/Alle"_s, 6},
      {u" S/a "_s, true, u"S/Alle"_s, 6},
      // Deleting back to three characters completes again.
      {u"N/I"_s, true, u"N/Ingen"_s, 7},
      // Any other three characters empty the field.
      {u"N/x"_s, true, u""_s, 0},
      {u"N/S"_s, true, u""_s, 0},
      {u"X/I"_s, true, u""_s, 0},
      {u"NNI"_s, true, u""_s, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.raw.toStdString());
    const auto edit = deal::completeDealerZone(row.raw);
    ASSERT_EQ(edit.has_value(), row.changes);
    if (!edit) continue;
    EXPECT_EQ(edit->text, row.text);
    EXPECT_EQ(edit->caret, row.caret);
    // The text an edit produces is final: the change handling it runs again
    // must leave it alone, or setting it would never end.
    EXPECT_FALSE(deal::completeDealerZone(edit->text).has_value());
  }
}

TEST(DealerZone, HeadingsFollowTheDealerClockwise) {
  const struct {
    QString field;
    std::array<QString, 4> headings;
  } rows[] = {
      {u"N/Ingen"_s, {u"Nord"_s, u"\u00d8st"_s, u"Syd"_s, u"Vest"_s}},
      {u"\u00d8/NS"_s, {u"\u00d8st"_s, u"Syd"_s, u"Vest"_s, u"Nord"_s}},
      {u"S"_s, {u"Syd"_s, u"Vest"_s, u"Nord"_s, u"\u00d8st"_s}},
      {u"V/"_s, {u"Vest"_s, u"Nord"_s, u"\u00d8st"_s, u"Syd"_s}},
      {u""_s, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field.toStdString());
    const auto headings = deal::auctionHeadings(row.field);
    ASSERT_TRUE(headings.has_value());
    EXPECT_EQ(*headings, row.headings);
  }
  // Any other first character keeps the old headings (lower case included).
  for (const QString field : {u"x"_s, u"n/Ingen"_s, u" N/NS"_s, u"/"_s})
    EXPECT_FALSE(deal::auctionHeadings(field).has_value()) << field.toStdString();
}

TEST(DealerZone, BoardNumberIsDigitsOnlyAndFitsInt32) {
  const struct {
    QString text;
    std::optional<int> value;
  } rows[] = {
      {u"1"_s, 1},
      {u"0"_s, 0},
      {u"007"_s, 7},
      {u"2147483647"_s, 2147483647},
      {u"000000000000002147483647"_s, 2147483647},
      {u"2147483648"_s, std::nullopt},
      {u"4294967297"_s, std::nullopt},  // would wrap around to 1
      {u"99999999999999999999999"_s, std::nullopt},
      {u""_s, std::nullopt},
      {u" "_s, std::nullopt},
      {u" 12"_s, std::nullopt},
      {u"12a"_s, std::nullopt},
      {u"+5"_s, std::nullopt},
      {u"-5"_s, std::nullopt},
      {u"1.5"_s, std::nullopt},
      {u"\u0663"_s, std::nullopt},  // an Arabic-Indic digit is no decimal digit here
      {u"\uff11"_s, std::nullopt},  // nor is a full-width one
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text.toStdString());
    EXPECT_EQ(deal::boardNumber(row.text), row.value);
  }
}

TEST(DealerZone, BoardCycle) {
  const struct {
    QString board;
    std::optional<QString> text;
  } rows[] = {
      {u"1"_s, u"N/Ingen"_s},      {u"2"_s, u"\u00d8/NS"_s},    {u"3"_s, u"S/\u00d8V"_s},
      {u"4"_s, u"V/Alle"_s},       {u"5"_s, u"N/NS"_s},         {u"6"_s, u"\u00d8/\u00d8V"_s},
      {u"7"_s, u"S/Alle"_s},       {u"8"_s, u"V/Ingen"_s},      {u"9"_s, u"N/\u00d8V"_s},
      {u"10"_s, u"\u00d8/Alle"_s}, {u"11"_s, u"S/Ingen"_s},     {u"12"_s, u"V/NS"_s},
      {u"13"_s, u"N/Alle"_s},      {u"14"_s, u"\u00d8/Ingen"_s}, {u"15"_s, u"S/NS"_s},
      {u"16"_s, u"V/\u00d8V"_s},   {u"17"_s, u"N/Ingen"_s},     {u"32"_s, u"V/\u00d8V"_s},
      {u"0"_s, u"V/\u00d8V"_s},    {u"007"_s, u"S/Alle"_s},
      {u"2147483647"_s, u"S/NS"_s},  // 2^31 - 1 = 15 modulo 16
      {u"2147483648"_s, std::nullopt},
      {u"12a"_s, std::nullopt},    {u""_s, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.board.toStdString());
    EXPECT_EQ(deal::suggestedDealerZone(row.board), row.text);
  }
  // Every suggestion is a finished text that the typing assistance keeps.
  for (int board = 0; board < 16; ++board)
    EXPECT_FALSE(deal::completeDealerZone(deal::dealerZoneOfBoard(board)).has_value());
}

// The silent flag is false again after entering the field, whatever the board text.
TEST(DealerZoneForm, EnteringTheFieldLeavesTheSilentFlagClear) {
  for (const QString board : {u"5"_s, u"12a"_s, u""_s, u"99999999999"_s}) {
    SCOPED_TRACE(board.toStdString());
    form::HeadlessSession s;
    s.text(u"Edit37"_s).setText(board);
    s.text(u"Edit38"_s).setFocus();
    EXPECT_FALSE(s.form.panel.cardEntrySilenced());
    EXPECT_EQ(s.text(u"Edit38"_s).text(), board == u"5"_s ? u"N/NS"_s : QString());
  }
}

}  // namespace
