#pragma once
// Every text the Dealer tab shows in its message and error boxes.

#include <QString>

namespace dealer {

// ---- Numbers that cannot be read (error boxes) ----
// "\"abc\" er ikke et helt tal"
QString notWholeNumberMessage(const QString& text);
// "Tallet \"99999999999\" ligger uden for -2147483648 til 2147483647"
QString numberOutOfRangeMessage(const QString& text);
// A segment of a number-line token whose number cannot be read:
// "\"x\" i \"5+*x\" er ikke et helt tal"
QString segmentNotNumberMessage(const QString& segment, const QString& token);
// "Tallet \"99999999999\" i \"4*99999999999\" ligger uden for -2147483648 til 2147483647"
QString segmentOutOfRangeMessage(const QString& number, const QString& token);

// ---- A constraint line ----
extern const char16_t* const EmptyInputMessage;    // "Input er tomt. Skriv noget"
extern const char16_t* const NotProgrammedMessage;  // closes every non-empty line

// ---- A phrase of a constraint line ----
QString firstColorMessage(qint32 value);    // "Firstcolor: 5"
QString secondColorMessage(qint32 value);   // "Secondcolor: 6"
QString firstQualityMessage(qint32 value);  // "Firstquality: 1"
QString plusIntervalMessage(const QString& word);  // "strtal+5"
extern const char16_t* const SpecificNumberMessage;  // "strtal er en specifik fordeling"
extern const char16_t* const EqualSignsMessage;
extern const char16_t* const ThreeColorsMessage;
extern const char16_t* const QualityAndFitMessage;
extern const char16_t* const OneQualityMessage;
extern const char16_t* const FitTwiceMessage;
extern const char16_t* const TwoSignsMessage;
extern const char16_t* const FourNumbersMessage;
extern const char16_t* const ColorAndQualityMessage;
extern const char16_t* const QualityNumbersMessage;

// ---- Number lines ----
extern const char16_t* const WriteSomethingMessage;  // "Du skal skrive noget"
QString tooManyDigitsMessage(const QString& token);   // "123456: For mange tal"
QString fiveDigitsMessage(const QString& token);      // "20000: 5-cifrede tal skal ..."
QString tooManySuitsMessage(const QString& token);    // "4*4*3*2*1: Højst 4 farver ..."
QString tooManyCardsMessage(const QString& token);    // "5542: For mange kort ønsket"
QString tooFewCardsMessage(const QString& token);     // "2222: For få kort ønsket"

}  // namespace dealer
