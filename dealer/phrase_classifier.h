#pragma once
// Reading one phrase of a constraint line: the text between two commas, such
// as "spar 5-7", "HP 12-15" or "hjerter fit 8".

#include <optional>

#include <QString>

#include "dealer/dealer_steps.h"
#include "dealer/user_choices.h"

namespace dealer {

// How the reading of a phrase ended.
enum class PhraseEnd {
  Accepted,    // every word was read and the record listed
  Abandoned,   // a rule was broken; its message was the last step
  RunStopped,  // a number could not be converted; the error ends the whole run
};

// Whether the upper-case form of text holds keyword at position at. Letters
// are upper-cased one by one so that positions stay those of the text.
bool upperMatchAt(const QString& text, qsizetype at, QStringView keyword);

// The phrase made ready to be split into words: "jævn" anywhere turns the
// whole phrase into "5332 4432 4333"; "fit" and "tilp" that follow another
// character than a blank get a blank in front; every "X" becomes "f"; equal
// signs become blanks; a blank goes between every number character (digit,
// "+", "-") and a following other non-blank character, and between such a
// character and a following number character; the ends are trimmed. Nothing
// when the phrase holds neither 0 nor 3 equal signs.
std::optional<QString> normalizePhrase(const QString& phrase);

// The reading of one number word (digits with at most one sign).
struct IntervalReading {
  Steps steps;  // the messages shown while reading, or the conversion error
  // The bounds read; none for a number without a sign or with "+" inside,
  // which is a specific value and changes no bound, and none after an error.
  std::optional<Interval> interval;
};

// "+5" (with the message "strtal+5") and "5+" read 5 to 13, "-5" and "5-"
// read 0 to 5, "5-7" reads 5 to 7; any other word is a specific value and
// gives the message "strtal er en specifik fordeling". A bound too large for
// a 32-bit signed integer gives an Error step.
IntervalReading readInterval(const QString& word);

// Reads a phrase word by word and appends what it shows to out: progress
// messages in word order, and then either the listing of the record
// (a ListRecord step), the one message of the first broken rule, or the
// error that ends the run. The record itself is never changed, so the
// listing shows it as the caller holds it.
PhraseEnd classifyPhrase(const QString& phrase, Steps& out);

}  // namespace dealer
