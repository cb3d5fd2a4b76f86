// The user choices record: its reset, its listing and the memo that shows it.

#include <gtest/gtest.h>

#include "dealer/user_choices.h"
#include "form/headless/headless_session.h"
#include "text/text_lines.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList ResetListing = {
    u"Maxlength1 : -1"_s,          u"Maxlength2 : -1"_s,
    u"A:         : -1 * -1"_s,     u"B:         : -1 * -1"_s,
    u"C:         : -1 * -1"_s,     u"D:         : -1 * -1"_s,
    u"Spar       : -1 * -1"_s,     u"Hjerter    : -1 * -1"_s,
    u"Ruder      : -1 * -1"_s,     u"Kl\u00f8r       : -1 * -1"_s,
    u"Major1     : -1 * -1"_s,     u"Major2     : -1 * -1"_s,
    u"Minor1     : -1 * -1"_s,     u"Minor2     : -1 * -1"_s,
    u"Sort1      : -1 * -1"_s,     u"Sort2      : -1 * -1"_s,
    u"R\u00f8d1       : -1 * -1"_s, u"R\u00f8d2       : -1 * -1"_s,
    u"Spids1     : -1 * -1"_s,     u"Spids2     : -1 * -1"_s,
    u"Rund1      : -1 * -1"_s,     u"Rund2      : -1 * -1"_s,
    u"HP         : -1 * -1"_s,     u"HFP        : -1 * -1"_s,
    u"FP         : -1 * -1"_s,     u"Kontroller : -1 * -1"_s,
    u"Tabere     : -1 * -1"_s,     u"Vindere    : -1 * -1"_s,
    u"Kvikstik   : -1 * -1"_s,
};

// A record with every field away from its reset value.
UserChoices filledRecord() {
  UserChoices UC;
  for (int row = 1; row <= dealer::ColorRows; ++row) {
    UC.Colors[row] = {row, row + 1};
    UC.Fit[row] = {row + 2, row + 3};
    UC.Cardrow[row] = u"EKX"_s;
  }
  for (int row = 1; row <= dealer::QualityRows; ++row) UC.Qualities[row] = {10 + row, 20 + row};
  UC.Og = UC.Eller = UC.Equal = UC.CardrowFound = true;
  UC.ColorCount = 1;
  UC.QualityCount = 2;
  UC.NumberCount = 3;
  UC.ClCount = 4;
  UC.MaxLength1 = 6;
  UC.MaxLength2 = 5;
  UC.FixedDistrib = {u"5 3 3 2"_s};
  UC.ValidDistrib = {u"4 4 3 2"_s};
  UC.ValidDistribTemp = {u"4 3 3 3"_s};
  UC.Distributions = {u"4 4 4 1"_s};
  UC.ArrDistrib[20][4] = {0, 13};
  UC.ArrDistrib[1][1] = {5, 7};
  return UC;
}

TEST(UserChoices, ResetListsTwentyNineLinesOfMinusOneWithThirteenCharacterLabels) {
  UserChoices UC = filledRecord();
  Dealer_UserchoicesReset(UC);
  const QStringList listing = dealer::userChoicesListing(UC);
  EXPECT_EQ(listing, ResetListing);
  for (int row = 1; row <= dealer::ColorRows; ++row) EXPECT_EQ(dealer::colorRowLabel(row).size(), 13);
  for (int row = 1; row <= dealer::QualityMeasures; ++row)
    EXPECT_EQ(dealer::qualityRowLabel(row).size(), 13);
}

TEST(UserChoices, ResetClearsEveryFieldButQualityRowEightAndArrDistrib) {
  UserChoices UC = filledRecord();
  Dealer_UserchoicesReset(UC);
  const dealer::Interval none;
  for (int row = 1; row <= dealer::ColorRows; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(UC.Colors[row], none);
    EXPECT_EQ(UC.Fit[row], none);
    EXPECT_TRUE(UC.Cardrow[row].isEmpty());
  }
  for (int row = 1; row <= dealer::QualityMeasures; ++row) EXPECT_EQ(UC.Qualities[row], none);
  EXPECT_FALSE(UC.Og || UC.Eller || UC.Equal || UC.CardrowFound);
  for (qint32 count : {UC.ColorCount, UC.QualityCount, UC.NumberCount, UC.ClCount,
                       UC.MaxLength1, UC.MaxLength2})
    EXPECT_EQ(count, -1);
  EXPECT_TRUE(UC.FixedDistrib.isEmpty());
  EXPECT_TRUE(UC.ValidDistrib.isEmpty());
  EXPECT_TRUE(UC.ValidDistribTemp.isEmpty());
  EXPECT_TRUE(UC.Distributions.isEmpty());

  // Left as they were.
  EXPECT_EQ(UC.Qualities[8], (dealer::Interval{18, 28}));
  EXPECT_EQ(UC.ArrDistrib, filledRecord().ArrDistrib);
}

TEST(UserChoices, ListingShowsTheCountsColorsAndSevenQualitiesOnly) {
  const UserChoices UC = filledRecord();
  const QStringList listing = dealer::userChoicesListing(UC);
  ASSERT_EQ(listing.size(), 29);
  EXPECT_EQ(listing[0], u"Maxlength1 : 6"_s);
  EXPECT_EQ(listing[1], u"Maxlength2 : 5"_s);
  EXPECT_EQ(listing[2], u"A:         : 1 * 2"_s);
  EXPECT_EQ(listing[21], u"Rund2      : 20 * 21"_s);
  EXPECT_EQ(listing[22], u"HP         : 11 * 21"_s);
  EXPECT_EQ(listing[28], u"Kvikstik   : 17 * 27"_s);  // row 8 (18 * 28) is not listed
}

TEST(UserChoices, ShowingAppendsToTheMemoEvenWhenHidden) {
  form::HeadlessSession s;
  UserChoices UC;
  Dealer_UserchoicesReset(UC);
  s.form.dealerTab.toggleRecordMemo();
  EXPECT_FALSE(s.controls.menuItem(QStringLiteral("est2"))->checked());
  EXPECT_FALSE(s.controls.text(QStringLiteral("Memo10"))->visible());

  s.form.dealerTab.showUserChoices(UC);
  s.form.dealerTab.showUserChoices(UC);
  const QStringList lines = text::splitLines(s.controls.text(QStringLiteral("Memo10"))->text());
  ASSERT_EQ(lines.size(), 59);
  EXPECT_EQ(lines[0], u"Memo10"_s);
  EXPECT_EQ(lines.mid(1, 29), ResetListing);
  EXPECT_EQ(lines.mid(30), ResetListing);

  s.form.dealerTab.toggleRecordMemo();
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("est2"))->checked());
  EXPECT_TRUE(s.controls.text(QStringLiteral("Memo10"))->visible());
  EXPECT_TRUE(s.lines().isEmpty());
}

}  // namespace
