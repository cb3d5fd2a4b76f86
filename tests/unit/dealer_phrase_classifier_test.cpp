// The keyword table and the reading of one phrase of a constraint line.

#include <gtest/gtest.h>

#include "dealer/dealer_messages.h"
#include "dealer/keyword_table.h"
#include "dealer/phrase_classifier.h"

using namespace Qt::StringLiterals;
using dealer::KeywordClass;
using dealer::PhraseEnd;
using dealer::Step;
using dealer::Steps;

namespace {

Step M(const QString& text) { return dealer::message(text); }
Step M(const char16_t* text) { return dealer::message(text); }
Step E(const QString& text) { return dealer::error(text); }
const Step L = dealer::listRecord();
const Step Specific = M(dealer::SpecificNumberMessage);
Step FC(int v) { return M(dealer::firstColorMessage(v)); }
Step SC(int v) { return M(dealer::secondColorMessage(v)); }
Step FQ(int v) { return M(dealer::firstQualityMessage(v)); }

TEST(KeywordTable, FirstMatchingEntryDecides) {
  EXPECT_EQ(dealer::RcgStr().size(), 35u);
  const struct { const char16_t* word; int entry; KeywordClass cls; int value; } rows[] = {
      {u"SPILLESTIK", 0, KeywordClass::Quality, 6},
      {u"SPIDS", 1, KeywordClass::Suit, 17},
      {u"SPAR", 2, KeywordClass::Suit, 5},
      {u"HJERTER", 3, KeywordClass::Suit, 6},
      {u"RUND", 4, KeywordClass::Suit, 19},
      {u"RUDER", 5, KeywordClass::Suit, 7},
      {u"KL\u00d8R", 6, KeywordClass::Suit, 8},
      {u"MAJOR", 7, KeywordClass::Suit, 9},
      {u"MINOR", 8, KeywordClass::Suit, 11},
      {u"SORT", 9, KeywordClass::Suit, 13},
      {u"R\u00d8D", 10, KeywordClass::Suit, 15},
      {u"RENONCE", 11, KeywordClass::NoAction, 0},
      {u"J\u00c6VN", 15, KeywordClass::NoAction, 0},
      {u"KONTROLLER", 16, KeywordClass::Quality, 4},
      {u"TABERE", 17, KeywordClass::Quality, 5},
      {u"VINDERE", 18, KeywordClass::Quality, 6},
      {u"KVIKSTIK", 19, KeywordClass::Quality, 7},
      {u"KS", 20, KeywordClass::Quality, 7},
      {u"HFP", 21, KeywordClass::Quality, 2},
      {u"HP", 22, KeywordClass::Quality, 1},
      {u"FP", 23, KeywordClass::Quality, 3},
      {u"POINTS", 24, KeywordClass::Quality, 2},
      {u"PAS", 25, KeywordClass::Quality, 2},
      {u"HONN\u00d8RPOINTS", 26, KeywordClass::Quality, 1},
      {u"HONN\u00d8RFORDELINGSPOINT", 27, KeywordClass::Quality, 2},
      {u"FORDELINGSPOINTS", 28, KeywordClass::Quality, 3},
      {u"FIT", 29, KeywordClass::Fit, 8},
      {u"TILPASNING", 30, KeywordClass::Fit, 8},
      {u"OG", 31, KeywordClass::NoAction, 0},
      {u"ELLER", 32, KeywordClass::NoAction, 0},
      {u"EJ", 33, KeywordClass::NoAction, 0},
      {u"IKKE", 34, KeywordClass::NoAction, 0},
      {u"S", -1, KeywordClass::NoAction, 0},
      {u"EKX", -1, KeywordClass::NoAction, 0},
      {u"5", -1, KeywordClass::NoAction, 0},
      {u"spar", -1, KeywordClass::NoAction, 0},  // words are matched in upper case
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(QString::fromUtf16(row.word).toStdString());
    const int entry = dealer::findKeyword(QString::fromUtf16(row.word));
    EXPECT_EQ(entry, row.entry);
    EXPECT_EQ(dealer::keywordClass(entry), row.cls);
    if (entry >= 0) EXPECT_EQ(dealer::RcgStr()[entry].UCValue, row.value);
  }
}

TEST(PhraseNormalisation, StepsInOrder) {
  const struct { const char16_t* phrase; const char16_t* normalized; } rows[] = {
      // "jævn" anywhere, in any case, replaces the whole phrase.
      {u"j\u00e6vn", u"5332 4432 4333"},
      {u"spar J\u00e6VN 5", u"5332 4432 4333"},
      // Fit keywords after a non-blank get a blank in front.
      {u"8fit", u"8 fit"},
      {u"spartilp", u"spar tilp"},
      {u"SPARFIT 5", u"SPAR FIT 5"},
      {u"fit spar", u"fit spar"},
      {u"spar tilp", u"spar tilp"},
      {u"fitfit", u"fit fit"},
      // Upper-case X becomes f (after the fit separation).
      {u"EKX x", u"EKf x"},
      {u"Xfit", u"f fit"},
      // Equal signs become blanks.
      {u"5=3=3=2", u"5 3 3 2"},
      {u"===", u""},
      // Blanks between number characters and other characters.
      {u"5hjerter", u"5 hjerter"},
      {u"hjerter5+", u"hjerter 5+"},
      {u"12-15hp", u"12-15 hp"},
      {u"a+b", u"a + b"},
      {u"\u00e6-5\u00f8", u"\u00e6 -5 \u00f8"},
      // Trimmed; inner runs of blanks stay.
      {u"  spar  5 \t", u"spar  5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(QString::fromUtf16(row.phrase).toStdString());
    const std::optional<QString> normalized = dealer::normalizePhrase(QString::fromUtf16(row.phrase));
    ASSERT_TRUE(normalized.has_value());
    EXPECT_EQ(*normalized, QString::fromUtf16(row.normalized));
  }
  for (const char16_t* phrase : {u"5=3", u"5=3=3=2=1", u"=", u"spar=5 hjerter=4"})
    EXPECT_FALSE(dealer::normalizePhrase(QString::fromUtf16(phrase)).has_value());
}

TEST(PhraseClassifier, IntervalForms) {
  const QString tooLarge = dealer::numberOutOfRangeMessage(u"99999999999"_s);
  const struct { QString word; Steps steps; std::optional<dealer::Interval> interval; } rows[] = {
      {u"+5"_s, {M(u"strtal+5"_s)}, dealer::Interval{5, 13}},
      {u"5+"_s, {}, dealer::Interval{5, 13}},
      {u"-5"_s, {}, dealer::Interval{0, 5}},
      {u"5-"_s, {}, dealer::Interval{0, 5}},
      {u"5-7"_s, {}, dealer::Interval{5, 7}},
      {u"15-12"_s, {}, dealer::Interval{15, 12}},  // bounds are not compared
      {u"5"_s, {Specific}, std::nullopt},
      {u"4441"_s, {Specific}, std::nullopt},
      {u"5+7"_s, {Specific}, std::nullopt},
      {u"99999999999"_s, {Specific}, std::nullopt},  // a specific value is not converted
      {u"2147483647+"_s, {}, dealer::Interval{2147483647, 13}},
      {u"+99999999999"_s, {M(u"strtal+99999999999"_s), E(tooLarge)}, std::nullopt},
      {u"99999999999-"_s, {E(tooLarge)}, std::nullopt},
      {u"99999999999-2"_s, {E(tooLarge)}, std::nullopt},
      {u"2-99999999999"_s, {E(tooLarge)}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word.toStdString());
    const dealer::IntervalReading reading = dealer::readInterval(row.word);
    EXPECT_EQ(reading.steps, row.steps);
    EXPECT_EQ(reading.interval, row.interval);
  }
}

struct PhraseCase {
  QString phrase;
  Steps steps;
  PhraseEnd end;
};

void expectPhrases(const std::vector<PhraseCase>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phrase.toStdString());
    Steps out;
    EXPECT_EQ(dealer::Dealer_SubstringToUC(row.phrase, out), row.end);
    EXPECT_EQ(out, row.steps);
  }
}

TEST(PhraseClassifier, SuitsQualitiesAndFits) {
  const auto A = PhraseEnd::Accepted;
  expectPhrases({
      {u"spids"_s, {FC(17), L}, A},
      {u"spar"_s, {FC(5), L}, A},
      {u"rund"_s, {FC(19), L}, A},
      {u"ruder"_s, {FC(7), L}, A},
      {u"kl\u00f8r"_s, {FC(8), L}, A},
      {u"r\u00f8d"_s, {FC(15), L}, A},
      {u"Major minor"_s, {FC(9), SC(11), L}, A},
      {u"spar spar"_s, {FC(5), SC(5), L}, A},
      {u"spillestik"_s, {FQ(6), L}, A},
      {u"points"_s, {FQ(2), L}, A},
      {u"honn\u00f8rpoints"_s, {FQ(1), L}, A},
      {u"kvikstik"_s, {FQ(7), L}, A},
      {u"hjerter fit 8"_s, {FC(6), L}, A},
      {u"fit hjerter 8"_s, {FC(6), L}, A},
      {u"8fit"_s, {Specific, L}, A},
      {u"spartilp"_s, {FC(5), L}, A},
      {u"fit HP"_s, {FQ(1), L}, A},
      {u"spar og hjerter ikke ej eller EKX"_s, {FC(5), SC(6), L}, A},
      {u""_s, {L}, A},
  });
}

TEST(PhraseClassifier, NumbersAndShapeWords) {
  const auto A = PhraseEnd::Accepted;
  expectPhrases({
      {u"HP 12-15"_s, {FQ(1), L}, A},
      {u"+5"_s, {M(u"strtal+5"_s), L}, A},
      {u"5+ spar"_s, {FC(5), L}, A},
      {u"spar 5-7"_s, {FC(5), L}, A},  // after a suit a number is only stored
      {u"5hjerter"_s, {Specific, FC(6), L}, A},
      {u"5=3=3=2"_s, {Specific, Specific, Specific, Specific, L}, A},
      {u"j\u00e6vn"_s, {Specific, Specific, Specific, L}, A},
      {u"spar j\u00e6vn"_s, {Specific, Specific, Specific, L}, A},
      {u"marmic"_s, {Specific, L}, A},
      {u"renonce"_s, {Specific, L}, A},
      {u"singleton spar"_s, {Specific, FC(5), L}, A},
      {u"doubleton"_s, {Specific, L}, A},
      {u"1 og 2 eller 3 ej 4"_s, {Specific, Specific, Specific, Specific, L}, A},
      {u"spar + -"_s, {FC(5), L}, A},  // a lone sign is no number
      {u"+ 5"_s, {Specific, L}, A},
  });
}

TEST(PhraseClassifier, EveryRuleAbandonsThePhraseWithItsMessage) {
  const auto X = PhraseEnd::Abandoned;
  expectPhrases({
      {u"5=3"_s, {M(dealer::EqualSignsMessage)}, X},
      {u"spar=hjerter=ruder=klør=x"_s, {M(dealer::EqualSignsMessage)}, X},
      {u"spar hjerter ruder"_s, {FC(5), SC(6), M(dealer::ThreeColorsMessage)}, X},
      {u"HP fit HP"_s, {FQ(1), M(dealer::QualityAndFitMessage)}, X},
      {u"HP tabere"_s, {FQ(1), M(dealer::OneQualityMessage)}, X},
      {u"fit spar tilpasning"_s, {FC(5), M(dealer::FitTwiceMessage)}, X},
      {u"+5-"_s, {M(dealer::TwoSignsMessage)}, X},
      {u"5--7"_s, {M(dealer::TwoSignsMessage)}, X},
      {u"1 2 3 4 5"_s, {Specific, Specific, Specific, Specific, M(dealer::FourNumbersMessage)}, X},
      {u"spar 1 og 2 og 3 og 4 og 5"_s, {FC(5), M(dealer::FourNumbersMessage)}, X},
      {u"HP spar"_s, {FQ(1), FC(5), M(dealer::ColorAndQualityMessage)}, X},
      {u"spar HP"_s, {FC(5), FQ(1), M(dealer::ColorAndQualityMessage)}, X},
      {u"HP 12 15"_s, {FQ(1), Specific, M(dealer::QualityNumbersMessage)}, X},
      {u"12 15 HP"_s, {Specific, Specific, FQ(1), M(dealer::QualityNumbersMessage)}, X},
  });
}

TEST(PhraseClassifier, ANumberTooLargeStopsTheRun) {
  expectPhrases({
      {u"+99999999999 spar"_s,
       {M(u"strtal+99999999999"_s), E(dealer::numberOutOfRangeMessage(u"99999999999"_s))},
       PhraseEnd::RunStopped},
      {u"HP 5-4294967301"_s,
       {FQ(1), E(dealer::numberOutOfRangeMessage(u"4294967301"_s))},
       PhraseEnd::RunStopped},
      // Not read as an interval after a suit, and a specific value is never converted.
      {u"spar 99999999999-"_s, {FC(5), L}, PhraseEnd::Accepted},
      {u"99999999999"_s, {Specific, L}, PhraseEnd::Accepted},
  });
}

}  // namespace
