#pragma once
// What the lines of a hand memo on the Dealer tab demand of a hand. A memo is
// a list of alternatives, one a line; a line is a list of phrases separated
// by commas, every one of which the hand must meet. The phrases are read with
// the keyword table, the shape words and the number reading of the line
// analysis, with three differences: "jævn" and "marmic" stand for their
// hand patterns where they stand (so "ikke jævn" is a hand that is not
// balanced); after a measure a "+" has no upper bound ("HP 17+"); and in a
// card row "x" and "X" are both a small card.
//
//   one suit and a number          its length                spar 5+, klør 0
//   two suits and two numbers      each its own              spar hjerter 5 4
//   two suits and one number       both ("og") or either     spar og hjerter 4+,
//                                  ("eller")                 spar eller hjerter 5+
//   a suit group and a number      a suit of the group       major 5+
//   a suit group and two numbers   one suit each, either way minor 5 4+
//   four-digit numbers             these patterns, any order 5332, jævn, 4441 5440
//   numbers with three "="         lengths ♠ ♥ ♦ ♣           5=3=3=2
//   other numbers, shape words     distinct suits of these   6+ 4+, renonce
//                                  lengths
//   number-line tokens (with *)    suit by suit ♠ ♥ ♦ ♣      5+*4-*
//   a measure and a number         the measure               HP 15-17, tabere 7-
//   fit and a number               the partnership's total   hjerter fit 8, fit 9
//                                  in the suit (any suit, a
//                                  suit of a group)
//   a suit and a card row          the cards named; x a card spar EK, hjerter DBx
//                                  below the ten, H another
//                                  of E K D B
//   "ikke" or "ej"                 not the rest              ikke jævn
//
// A bare number after a measure is that value exactly; after "fit" it is the
// least total ("fit 8" is eight or more). Kvikstik are counted in halves
// inside (HandFacts::quickTrickHalves), whole numbers in the line.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "dealer/hand_facts.h"

namespace dealer {

struct Bounds {
  int min = 0;
  int max = 0;
  bool holds(int value) const { return value >= min && value <= max; }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct MeasureDemand {
  Measure measure;
  Bounds bounds;
};

// The partnership's total in a suit: one of the suits (or all of them) of
// the mask within the bounds.
struct FitDemand {
  std::uint8_t suits = 0;  // bit s for suit s (0 spades .. 3 clubs)
  bool everySuit = false;
  Bounds total;
};

// The cards a card row names in one suit.
struct CardRowDemand {
  int suit = 0;
  SuitMask named = 0;      // E K D B T named
  int smallCards = 0;      // x: cards below the ten
  int otherHonours = 0;    // H: cards of E K D B not named
};

// One phrase: a set of hand patterns and demands the hand meets all of, or
// (negated) not all of.
struct PhraseDemand {
  PatternSet patterns;  // every pattern when the phrase says nothing of lengths
  std::vector<MeasureDemand> measures;
  std::vector<CardRowDemand> cardRows;
  std::vector<FitDemand> fits;
  bool negated = false;
};

// One line: the patterns its phrases allow, and the phrases that demand more
// than lengths (or deny a demand that is more than lengths).
struct LineDemand {
  int lineNumber = 0;  // 1 = the memo's first line
  PatternSet patterns;
  std::vector<PhraseDemand> rest;
  // The least total each fit of the line needs, for the checks before dealing:
  // fits that are not negated.
  std::vector<FitDemand> fits;
};

// A seat's memo: the hand meets one of the lines; no lines, no constraint.
struct SeatDemand {
  std::vector<LineDemand> lines;
  bool constrains() const { return !lines.empty(); }
  // The patterns of every line together.
  PatternSet patterns() const;
  bool hasFits() const;
};

// Whether the partnership's lengths (own and partner's) meet the fit.
bool fitHolds(const FitDemand& fit, const Lengths& own, const Lengths& partner);

// Whether the hand meets the seat's memo; the partner's lengths count for fits.
bool meets(const SeatDemand& seat, const HandFacts& facts, const Hand& cards, const Lengths& partner);
// Whether the hand can still meet the memo whatever the partner holds: some
// line whose every phrase without a fit holds.
bool mayMeet(const SeatDemand& seat, const HandFacts& facts, const Hand& cards);

// The reading of one phrase: its demand, nothing for a phrase that demands
// nothing (empty), or the problem when the phrase says nothing a hand can
// meet (e.g. "HP" without a number).
struct PhraseReading {
  std::optional<PhraseDemand> demand;
  QString problem;
};
PhraseReading readPhrase(const QString& phrase);

// The reading of a seat's memo: its demand, or the one message that names the
// seat and the line ("Syd, linje 2: …"). A line the line analysis abandons a
// phrase of gives the analysis's own message. A memo that is empty, holds
// only blank lines or only its initial text ("Memo4") sets no constraint.
struct SeatReading {
  SeatDemand demand;
  QString problem;
};
SeatReading readSeat(const QString& seatName, const QString& memoText, const QString& initialText = {});

}  // namespace dealer
