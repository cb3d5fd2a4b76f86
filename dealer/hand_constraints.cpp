#include "dealer/hand_constraints.h"

#include <algorithm>
#include <bit>

#include "dealer/deal_messages.h"
#include "dealer/keyword_table.h"
#include "dealer/number_lines.h"
#include "dealer/phrase_classifier.h"
#include "dealer/whole_number.h"
#include "text/text_lines.h"

using namespace Qt::StringLiterals;

namespace dealer {
namespace {

namespace msg = deal_messages;

// A measure has no upper bound after "+": far above any count.
constexpr int NoTop = 1000;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// Number characters of a phrase; "*" too, so a number-line token stays whole.
bool isNumberChar(QChar c) { return isDigit(c) || c == u'+' || c == u'-' || c == u'*'; }
bool isOtherChar(QChar c) { return !isNumberChar(c) && c != u' '; }


// The phrase cut into upper-case words as the line analysis cuts it ("fit"
// and "tilp" parted from a word before them, "=" a blank, a blank between
// numbers and letters), except that "jævn" stays a word of its own.
struct Words {
  QStringList words;
  int equalSigns = 0;
};

Words wordsOf(const QString& phrase) {
  QString spaced;
  Words result;
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    const QChar c = phrase.at(i);
    if (i > 0 && phrase.at(i - 1) != u' ' &&
        (upperMatchAt(phrase, i, u"FIT") || upperMatchAt(phrase, i, u"TILP")))
      spaced += u' ';
    if (!spaced.isEmpty()) {
      const QChar prev = spaced.back();
      if ((isNumberChar(prev) && isOtherChar(c)) || (isOtherChar(prev) && isNumberChar(c))) spaced += u' ';
    }
    if (c == u'=') {
      ++result.equalSigns;
      spaced += u' ';
    } else {
      spaced += c;
    }
  }
  for (const QString& word : spaced.split(u' ', Qt::SkipEmptyParts)) {
    const QString w = text::trimControls(word).toUpper();
    if (!w.isEmpty()) result.words << w;
  }
  return result;
}

bool isCardRow(const QString& word) {
  return std::all_of(word.begin(), word.end(), [](QChar c) { return QStringView(u"EKDBTXH").contains(c); });
}

// The suits a suit keyword names: a suit, or the two of a group.
std::uint8_t suitsOfKeyword(int code) {
  switch (code) {
    case 5: return 0b0001;    // spar
    case 6: return 0b0010;    // hjerter
    case 7: return 0b0100;    // ruder
    case 8: return 0b1000;    // klør
    case 9: return 0b0011;    // major
    case 11: return 0b1100;   // minor
    case 13: return 0b1001;   // sort
    case 15: return 0b0110;   // rød
    case 17: return 0b0101;   // spids
    case 19: return 0b1010;   // rund
  }
  return 0;
}

int firstSuit(std::uint8_t mask) { return std::countr_zero(unsigned(mask)); }
int secondSuit(std::uint8_t mask) { return firstSuit(std::uint8_t(mask & (mask - 1))); }

// How a bare number reads after the words before it.
enum class Bare { Exact, AtLeast };

// A number word with at most one sign: "5+" and "+5" from 5 up to top, "5-"
// and "-5" from 0 to 5, "5-7" both bounds, "5" exactly 5 or (AtLeast) 5 up.
std::optional<Bounds> boundsOf(const QString& word, int top, Bare bare) {
  const QStringView w(word);
  const auto number = [](QStringView digits) { return readWholeNumber(digits, SignRule::DigitsOnly).value; };
  if (w.startsWith(u'+') || w.endsWith(u'+')) {
    const auto n = number(w.startsWith(u'+') ? w.mid(1) : w.chopped(1));
    if (n) return Bounds{*n, top};
  } else if (w.startsWith(u'-') || w.endsWith(u'-')) {
    const auto n = number(w.startsWith(u'-') ? w.mid(1) : w.chopped(1));
    if (n) return Bounds{0, *n};
  } else if (const qsizetype dash = w.indexOf(u'-'); dash > 0) {
    const auto low = number(w.left(dash)), high = number(w.mid(dash + 1));
    if (low && high) return Bounds{*low, *high};
  } else if (const auto n = number(w)) {
    return Bounds{*n, bare == Bare::AtLeast ? top : *n};
  }
  return std::nullopt;
}

// A plain number of four or five digits stands for a hand pattern.
bool isPatternWord(const QString& word) {
  return (word.size() == 4 || word.size() == 5) && std::all_of(word.begin(), word.end(), isDigit);
}

// Whether lengths l meet the intervals in some assignment to distinct suits.
bool distinctSuitsMeet(const Lengths& l, const std::vector<Bounds>& wanted) {
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    bool all = true;
    for (size_t i = 0; i < wanted.size() && all; ++i) all = wanted[i].holds(l[order[i]]);
    if (all) return true;
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

// The sorted lengths of a pattern, longest first.
Lengths shapeOf(Lengths l) {
  std::sort(l.begin(), l.end(), std::greater<>());
  return l;
}

// The words of a phrase sorted by what they are.
struct PhraseParts {
  std::vector<int> suitCodes;
  std::optional<Measure> measure;
  bool fit = false;
  bool orWord = false;
  int negations = 0;
  QStringList numbers;
  QStringList cardRows;
};

Measure measureOfCode(int code) {
  switch (code) {
    case 1: return Measure::HonourPoints;
    case 2: return Measure::HonourAndShape;
    case 3: return Measure::ShapePoints;
    case 4: return Measure::Controls;
    case 5: return Measure::Losers;
    case 6: return Measure::Winners;
    default: return Measure::QuickTrickHalves;
  }
}

PhraseParts partsOf(const QStringList& words) {
  PhraseParts p;
  for (const QString& word : words) {
    if (word.startsWith(u"J\u00c6VN")) {
      p.numbers << u"5332"_s << u"4432"_s << u"4333"_s;
      continue;
    }
    if (word.startsWith(u"REN")) { p.numbers << u"0"_s; continue; }
    if (word.startsWith(u"SIN")) { p.numbers << u"1"_s; continue; }
    if (word.startsWith(u"DOU")) { p.numbers << u"2"_s; continue; }
    if (word.startsWith(u"MARMIC")) { p.numbers << u"4441"_s; continue; }
    if (std::any_of(word.begin(), word.end(), isDigit)) {
      p.numbers << word;
      continue;
    }
    const int entry = findKeyword(word);
    if (entry >= 0) {
      const int code = keywordTable()[entry].recordRow;
      switch (keywordClass(entry)) {
        case KeywordClass::Suit: p.suitCodes.push_back(code); break;
        case KeywordClass::Quality: p.measure = measureOfCode(code); break;
        case KeywordClass::Fit: p.fit = true; break;
        case KeywordClass::NoAction:
          if (word.startsWith(u"ELL")) p.orWord = true;
          if (word.startsWith(u"EJ") || word.startsWith(u"IKKE")) ++p.negations;
          break;
      }
      continue;
    }
    if (isCardRow(word)) p.cardRows << word;
    // Any other word says nothing, as in the line analysis.
  }
  return p;
}

struct Reader {
  const QString& phrase;
  PhraseReading result;

  PhraseReading fail(const QString& problem) {
    result.demand.reset();
    result.problem = problem;
    return result;
  }
};

}  // namespace

PhraseReading readPhrase(const QString& phrase) {
  const Words cut = wordsOf(phrase);
  const PhraseParts p = partsOf(cut.words);
  Reader r{phrase, {}};
  if (cut.words.isEmpty()) return r.result;  // an empty phrase demands nothing

  PhraseDemand d;
  d.patterns.set();
  d.negated = p.negations % 2 == 1;

  std::uint8_t suits = 0;
  for (int code : p.suitCodes) suits |= suitsOfKeyword(code);
  const bool oneGroup = p.suitCodes.size() == 1 && std::popcount(unsigned(suits)) == 2;
  const bool plainSuits = std::all_of(p.suitCodes.begin(), p.suitCodes.end(), [](int c) { return c <= 8; });

  const auto oneNumber = [&](int top, Bare bare) -> std::optional<Bounds> {
    if (p.numbers.size() != 1) return std::nullopt;
    return boundsOf(p.numbers[0], top, bare);
  };
  const auto numberProblem = [&]() {
    if (p.numbers.isEmpty()) return msg::missingNumber(phrase);
    if (p.numbers.size() == 1) return msg::notANumber(phrase, p.numbers[0]);
    return msg::notUnderstood(phrase);
  };

  if (p.measure) {
    if (!p.suitCodes.empty() || p.fit || !p.cardRows.isEmpty()) return r.fail(msg::notUnderstood(phrase));
    std::optional<Bounds> b = oneNumber(NoTop, Bare::Exact);
    if (!b) return r.fail(numberProblem());
    if (*p.measure == Measure::QuickTrickHalves) b = Bounds{2 * b->min, b->max >= NoTop ? NoTop : 2 * b->max};
    d.measures.push_back({*p.measure, *b});
  } else if (p.fit) {
    if (!p.cardRows.isEmpty() || p.suitCodes.size() > 2) return r.fail(msg::notUnderstood(phrase));
    const std::optional<Bounds> b = oneNumber(26, Bare::AtLeast);
    if (!b) return r.fail(numberProblem());
    FitDemand fit;
    fit.suits = suits ? suits : std::uint8_t(0b1111);
    fit.everySuit = p.suitCodes.size() == 2 && plainSuits && !p.orWord;
    fit.total = *b;
    d.fits.push_back(fit);
  } else if (!p.cardRows.isEmpty()) {
    if (p.suitCodes.size() != 1 || std::popcount(unsigned(suits)) != 1)
      return r.fail(msg::cardRowNeedsOneSuit(phrase));
    CardRowDemand row;
    row.suit = firstSuit(suits);
    for (const QString& word : p.cardRows)
      for (QChar c : word) {
        if (c == u'X') ++row.smallCards;
        else if (c == u'H') ++row.otherHonours;
        else row.named |= rankBit(int(QStringView(u"TBDKE").indexOf(c)) + 10);
      }
    const int least = std::popcount(unsigned(row.named)) + row.smallCards + row.otherHonours;
    std::optional<Bounds> length = Bounds{0, 13};
    if (!p.numbers.isEmpty()) {
      length = oneNumber(13, Bare::Exact);
      if (!length) return r.fail(numberProblem());
    }
    const int s = row.suit;
    d.patterns = patternsWhere([&](const Lengths& l) { return l[s] >= least && length->holds(l[s]); });
    d.cardRows.push_back(row);
  } else if (!p.suitCodes.empty()) {
    std::vector<Bounds> b;
    for (const QString& word : p.numbers) {
      const std::optional<Bounds> one = boundsOf(word, 13, Bare::Exact);
      if (!one) return r.fail(msg::notANumber(phrase, word));
      b.push_back(*one);
    }
    if (b.empty()) return r.fail(msg::missingNumber(phrase));
    const int a = firstSuit(suits), c = secondSuit(suits);
    if (p.suitCodes.size() == 1 && std::popcount(unsigned(suits)) == 1 && b.size() == 1) {
      d.patterns = patternsWhere([&](const Lengths& l) { return b[0].holds(l[a]); });
    } else if (p.suitCodes.size() == 2 && plainSuits && p.suitCodes[0] != p.suitCodes[1]) {
      const int first = firstSuit(suitsOfKeyword(p.suitCodes[0]));
      const int second = firstSuit(suitsOfKeyword(p.suitCodes[1]));
      if (b.size() == 2)
        d.patterns = patternsWhere([&](const Lengths& l) { return b[0].holds(l[first]) && b[1].holds(l[second]); });
      else if (b.size() == 1 && p.orWord)
        d.patterns = patternsWhere([&](const Lengths& l) { return b[0].holds(l[first]) || b[0].holds(l[second]); });
      else if (b.size() == 1)
        d.patterns = patternsWhere([&](const Lengths& l) { return b[0].holds(l[first]) && b[0].holds(l[second]); });
      else
        return r.fail(msg::notUnderstood(phrase));
    } else if (oneGroup && b.size() == 1) {
      d.patterns = patternsWhere([&](const Lengths& l) { return b[0].holds(l[a]) || b[0].holds(l[c]); });
    } else if (oneGroup && b.size() == 2) {
      d.patterns = patternsWhere([&](const Lengths& l) {
        return (b[0].holds(l[a]) && b[1].holds(l[c])) || (b[0].holds(l[c]) && b[1].holds(l[a]));
      });
    } else {
      return r.fail(msg::notUnderstood(phrase));
    }
  } else if (!p.numbers.isEmpty()) {
    const bool anyStar = std::any_of(p.numbers.begin(), p.numbers.end(), [](const QString& w) { return w.contains(u'*'); });
    if (anyStar) {
      // Number-line tokens, each an alternative.
      d.patterns.reset();
      for (const QString& token : p.numbers) {
        QString problem;
        const auto bounds = numberLineBounds(token, problem);
        if (!bounds) return r.fail(problem.isEmpty() ? msg::notANumber(phrase, token) : problem);
        d.patterns |= patternsWhere([&](const Lengths& l) {
          for (int s = 0; s < 4; ++s)
            if (l[s] < (*bounds)[s].min || l[s] > (*bounds)[s].max) return false;
          return true;
        });
      }
    } else if (cut.equalSigns == 3) {
      if (p.numbers.size() != 4) return r.fail(msg::notUnderstood(phrase));
      std::array<Bounds, 4> b;
      for (int s = 0; s < 4; ++s) {
        const auto one = boundsOf(p.numbers[s], 13, Bare::Exact);
        if (!one) return r.fail(msg::notANumber(phrase, p.numbers[s]));
        b[s] = *one;
      }
      d.patterns = patternsWhere([&](const Lengths& l) {
        for (int s = 0; s < 4; ++s)
          if (!b[s].holds(l[s])) return false;
        return true;
      });
    } else if (std::all_of(p.numbers.begin(), p.numbers.end(), isPatternWord)) {
      // Hand patterns in any suit order.
      std::vector<Lengths> shapes;
      for (const QString& word : p.numbers) {
        QString problem;
        const auto bounds = numberLineBounds(word, problem);
        Lengths l{};
        int sum = 0;
        bool exact = bounds.has_value();
        for (int s = 0; s < 4 && exact; ++s) {
          exact = (*bounds)[s].min == (*bounds)[s].max;
          l[s] = (*bounds)[s].min;
          sum += l[s];
        }
        if (!exact || sum != 13) return r.fail(msg::notAPattern(phrase, word));
        shapes.push_back(shapeOf(l));
      }
      d.patterns = patternsWhere([&](const Lengths& l) {
        return std::find(shapes.begin(), shapes.end(), shapeOf(l)) != shapes.end();
      });
    } else {
      // Lengths of distinct suits.
      if (p.numbers.size() > 4) return r.fail(msg::notUnderstood(phrase));
      std::vector<Bounds> b;
      for (const QString& word : p.numbers) {
        const auto one = word.size() <= 3 ? boundsOf(word, 13, Bare::Exact) : std::nullopt;
        if (!one) return r.fail(msg::notANumber(phrase, word));
        b.push_back(*one);
      }
      d.patterns = patternsWhere([&](const Lengths& l) { return distinctSuitsMeet(l, b); });
    }
  } else {
    return r.fail(msg::notUnderstood(phrase));
  }
  r.result.demand = std::move(d);
  return r.result;
}

PatternSet SeatDemand::patterns() const {
  PatternSet all;
  for (const LineDemand& line : lines) all |= line.patterns;
  return all;
}

bool fitHolds(const FitDemand& fit, const Lengths& own, const Lengths& partner) {
  bool any = false, every = true;
  for (int s = 0; s < 4; ++s) {
    if (!(fit.suits & (1u << s))) continue;
    const bool holds = fit.total.holds(own[s] + partner[s]);
    any = any || holds;
    every = every && holds;
  }
  return fit.everySuit ? every : any;
}

bool SeatDemand::hasFits() const {
  for (const LineDemand& line : lines)
    for (const PhraseDemand& phrase : line.rest)
      if (!phrase.fits.empty()) return true;
  return false;
}

namespace {

bool cardRowHolds(const CardRowDemand& row, const Hand& cards) {
  constexpr SuitMask Honours = rankBit(14) | rankBit(13) | rankBit(12) | rankBit(11);
  constexpr SuitMask BelowTen = rankBit(10) - 1;
  const SuitMask held = cards.suits[row.suit];
  return (held & row.named) == row.named && std::popcount(unsigned(held & BelowTen)) >= row.smallCards &&
         std::popcount(unsigned(held & Honours & ~row.named)) >= row.otherHonours;
}

// Whether the phrase holds; a phrase with fits holds when the partner is not
// known yet (partner == nullptr).
bool phraseHolds(const PhraseDemand& p, const HandFacts& facts, const Hand& cards, const Lengths* partner) {
  if (!partner && !p.fits.empty()) return true;
  bool all = p.patterns.test(facts.pattern);
  for (const MeasureDemand& m : p.measures) all = all && m.bounds.holds(facts.measure(m.measure));
  for (const CardRowDemand& row : p.cardRows) all = all && cardRowHolds(row, cards);
  if (partner)
    for (const FitDemand& fit : p.fits) all = all && fitHolds(fit, facts.lengths, *partner);
  return all != p.negated;
}

bool lineHolds(const LineDemand& line, const HandFacts& facts, const Hand& cards, const Lengths* partner) {
  if (!line.patterns.test(facts.pattern)) return false;
  for (const PhraseDemand& p : line.rest)
    if (!phraseHolds(p, facts, cards, partner)) return false;
  return true;
}

}  // namespace

bool meets(const SeatDemand& seat, const HandFacts& facts, const Hand& cards, const Lengths& partner) {
  if (seat.lines.empty()) return true;
  for (const LineDemand& line : seat.lines)
    if (lineHolds(line, facts, cards, &partner)) return true;
  return false;
}

bool mayMeet(const SeatDemand& seat, const HandFacts& facts, const Hand& cards) {
  if (seat.lines.empty()) return true;
  for (const LineDemand& line : seat.lines)
    if (lineHolds(line, facts, cards, nullptr)) return true;
  return false;
}

SeatReading readSeat(const QString& seatName, const QString& memoText, const QString& initialText) {
  SeatReading reading;
  if (!initialText.isEmpty() && text::trimControls(memoText) == initialText) return reading;
  const QStringList lines = text::splitLines(memoText);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = text::trimControls(lines[i]);
    if (line.isEmpty()) continue;
    LineDemand demand;
    demand.lineNumber = int(i + 1);
    demand.patterns.set();
    const auto fail = [&](const QString& problem) {
      reading.demand.lines.clear();
      reading.problem = msg::lineProblem(seatName, demand.lineNumber, problem);
      return reading;
    };
    for (const QString& rawPhrase : line.split(u',')) {
      const QString phrase = text::trimControls(rawPhrase);
      // The line analysis first: its rules hold for every phrase.
      Steps steps;
      if (classifyPhrase(phrase, steps) != PhraseEnd::Accepted) return fail(steps.back().text);
      PhraseReading meaning = readPhrase(phrase);
      if (!meaning.problem.isEmpty()) return fail(meaning.problem);
      if (!meaning.demand) continue;
      PhraseDemand& d = *meaning.demand;
      const bool lengthsOnly = d.measures.empty() && d.cardRows.empty() && d.fits.empty();
      if (lengthsOnly) {
        demand.patterns &= d.negated ? ~d.patterns : d.patterns;
        continue;
      }
      if (!d.negated) {
        demand.patterns &= d.patterns;
        d.patterns.set();
        for (const FitDemand& fit : d.fits) demand.fits.push_back(fit);
      }
      demand.rest.push_back(std::move(d));
    }
    reading.demand.lines.push_back(std::move(demand));
  }
  return reading;
}

}  // namespace dealer
