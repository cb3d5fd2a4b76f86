#include "dealer/phrase_classifier.h"

#include "dealer/dealer_messages.h"
#include "dealer/keyword_table.h"
#include "dealer/whole_number.h"
#include "text/text_lines.h"

using namespace Qt::StringLiterals;

namespace dealer {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSign(QChar c) { return c == u'+' || c == u'-'; }
bool isNumberChar(QChar c) { return isDigit(c) || isSign(c); }
bool isOtherChar(QChar c) { return !isNumberChar(c) && c != u' '; }


// Keyword separation and "X" to "f", in one pass over the phrase.
QString separateFitWords(const QString& phrase) {
  QString out;
  out.reserve(phrase.size() + phrase.size() / 3 + 1);
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    if (i > 0 && phrase.at(i - 1) != u' ' &&
        (upperMatchAt(phrase, i, u"FIT") || upperMatchAt(phrase, i, u"TILP")))
      out += u' ';
    const QChar c = phrase.at(i);
    out += c == u'X' ? QChar(u'f') : c;
  }
  return out;
}

QString insertBoundaryBlanks(const QString& phrase) {
  QString out;
  out.reserve(phrase.size() * 2);
  for (qsizetype i = 0; i < phrase.size(); ++i) {
    const QChar c = phrase.at(i);
    if (i > 0) {
      const QChar prev = phrase.at(i - 1);
      if ((isNumberChar(prev) && isOtherChar(c)) || (isOtherChar(prev) && isNumberChar(c)))
        out += u' ';
    }
    out += c;
  }
  return out;
}

// Shape words stand for lengths or a pattern.
QString replaceShapeWord(const QString& word) {
  if (word.startsWith(u"REN")) return u"0"_s;
  if (word.startsWith(u"SIN")) return u"1"_s;
  if (word.startsWith(u"DOU")) return u"2"_s;
  if (word.startsWith(u"MARMIC")) return u"4441"_s;
  return word;
}

// The bound as read, or nothing after an error step was added.
std::optional<qint32> readBound(QStringView digits, Steps& steps) {
  NumberReading reading = readWholeNumber(digits, SignRule::DigitsOnly);
  if (!reading.value) steps.push_back(error(reading.error));
  return reading.value;
}

}  // namespace

bool upperMatchAt(const QString& text, qsizetype at, QStringView keyword) {
  if (at + keyword.size() > text.size()) return false;
  for (qsizetype k = 0; k < keyword.size(); ++k)
    if (text.at(at + k).toUpper() != keyword[k]) return false;
  return true;
}

std::optional<QString> normalizePhrase(const QString& phrase) {
  QString p = phrase.toUpper().contains(u"J\u00c6VN") ? u"5332 4432 4333"_s : phrase;
  p = separateFitWords(p);
  int equalSigns = 0;
  for (QChar& c : p)
    if (c == u'=') {
      ++equalSigns;
      c = u' ';
    }
  if (equalSigns != 0 && equalSigns != 3) return std::nullopt;
  return text::trimControls(insertBoundaryBlanks(p));
}

IntervalReading readInterval(const QString& word) {
  IntervalReading result;
  Steps& steps = result.steps;
  const QStringView w(word);
  const auto fromTo = [&](std::optional<qint32> low, std::optional<qint32> high) {
    if (low && high) result.interval = Interval{*low, *high};
  };
  if (w.startsWith(u'+')) {
    steps.push_back(message(plusIntervalMessage(word)));
    fromTo(readBound(w.mid(1), steps), 13);
  } else if (w.endsWith(u'+')) {
    fromTo(readBound(w.chopped(1), steps), 13);
  } else if (w.startsWith(u'-')) {
    fromTo(0, readBound(w.mid(1), steps));
  } else if (w.endsWith(u'-')) {
    fromTo(0, readBound(w.chopped(1), steps));
  } else if (const qsizetype dash = w.indexOf(u'-'); dash > 0) {
    const std::optional<qint32> low = readBound(w.left(dash), steps);
    if (low) fromTo(low, readBound(w.mid(dash + 1), steps));
  } else {
    steps.push_back(message(SpecificNumberMessage));
  }
  return result;
}

PhraseEnd classifyPhrase(const QString& phrase, Steps& out) {
  const std::optional<QString> normalized = normalizePhrase(phrase);
  if (!normalized) {
    out.push_back(message(EqualSignsMessage));
    return PhraseEnd::Abandoned;
  }
  const QString& words = *normalized;
  const auto abandon = [&out](const char16_t* text) {
    out.push_back(message(text));
    return PhraseEnd::Abandoned;
  };

  qint32 firstColor = -1, secondColor = -1, quality = -1, fit = -1;
  int numberWordCount = 0;

  qsizetype pos = 0;
  while (pos < words.size()) {
    qsizetype blank = words.indexOf(u' ', pos);
    if (blank < 0) blank = words.size();
    QString word = text::trimControls(words.mid(pos, blank - pos).toUpper());
    pos = blank + 1;
    if (word.isEmpty()) continue;  // several blanks in a row
    word = replaceShapeWord(word);

    const int entry = findKeyword(word);
    const qint32 value = entry >= 0 ? keywordTable()[entry].recordRow : 0;
    switch (keywordClass(entry)) {
      case KeywordClass::Suit:
        if (firstColor == -1) {
          firstColor = value;
          out.push_back(message(firstColorMessage(value)));
        } else if (secondColor == -1) {
          secondColor = value;
          out.push_back(message(secondColorMessage(value)));
        } else {
          return abandon(ThreeColorsMessage);
        }
        break;
      case KeywordClass::Quality:
        if (quality == -1) {
          quality = value;
          out.push_back(message(firstQualityMessage(value)));
        } else if (fit != -1) {
          return abandon(QualityAndFitMessage);
        } else {
          return abandon(OneQualityMessage);
        }
        break;
      case KeywordClass::Fit:
        if (fit != -1) return abandon(FitTwiceMessage);
        fit = value;
        break;
      case KeywordClass::NoAction: break;
    }

    int digitCount = 0, signCount = 0;
    for (QChar c : word) {
      if (isDigit(c)) ++digitCount;
      if (isSign(c)) ++signCount;
    }
    if (signCount > 1) return abandon(TwoSignsMessage);

    const bool isNumberWord = digitCount > 0;
    if (isNumberWord) {
      if (numberWordCount == 4) return abandon(FourNumbersMessage);
      ++numberWordCount;
    }
    if (firstColor != -1 && quality != -1) return abandon(ColorAndQualityMessage);
    if (quality != -1 && numberWordCount >= 2) return abandon(QualityNumbersMessage);

    if (isNumberWord && firstColor == -1 && secondColor == -1) {
      IntervalReading reading = readInterval(word);
      const bool failed = !reading.steps.empty() && reading.steps.back().kind == StepKind::Error;
      out.insert(out.end(), reading.steps.begin(), reading.steps.end());
      if (failed) return PhraseEnd::RunStopped;
    }
  }
  out.push_back(listRecord());
  return PhraseEnd::Accepted;
}

}  // namespace dealer
