#include "dealer/dealer_messages.h"

using namespace Qt::StringLiterals;

namespace dealer {

QString notWholeNumberMessage(const QString& text) {
  return u"\""_s + text + u"\" er ikke et helt tal"_s;
}

QString numberOutOfRangeMessage(const QString& text) {
  return u"Tallet \""_s + text + u"\" ligger uden for -2147483648 til 2147483647"_s;
}

QString segmentNotNumberMessage(const QString& segment, const QString& token) {
  return u"\""_s + segment + u"\" i \""_s + token + u"\" er ikke et helt tal"_s;
}

QString segmentOutOfRangeMessage(const QString& number, const QString& token) {
  return u"Tallet \""_s + number + u"\" i \""_s + token +
         u"\" ligger uden for -2147483648 til 2147483647"_s;
}

const char16_t* const EmptyInputMessage = u"Input er tomt. Skriv noget";
const char16_t* const NotProgrammedMessage =
    u"Indtastet J\u00e6vn eller kortr\u00e6kkef\u00f8lge. Ikke programmeret endnu";

QString firstColorMessage(qint32 value) { return u"Firstcolor: "_s + QString::number(value); }
QString secondColorMessage(qint32 value) { return u"Secondcolor: "_s + QString::number(value); }
QString firstQualityMessage(qint32 value) { return u"Firstquality: "_s + QString::number(value); }
QString plusIntervalMessage(const QString& word) { return u"strtal"_s + word; }

const char16_t* const SpecificNumberMessage = u"strtal er en specifik fordeling";
const char16_t* const EqualSignsMessage =
    u"Der skal v\u00e6re 0 eller 3 lighedstegn(=) mellem to kommaer";
const char16_t* const ThreeColorsMessage = u"Du kan ikke v\u00e6lge 3 farver mellem 2 kommaer";
const char16_t* const QualityAndFitMessage =
    u"Du kan ikke v\u00e6lge b\u00e5de quality og fit i en kommastreng";
const char16_t* const OneQualityMessage = u"Du kan kun v\u00e6lge en quality mellem 2 kommaer";
const char16_t* const FitTwiceMessage =
    u"Du kan ikke v\u00e6lge tilpasning 2 gange mellem 2 kommaer";
const char16_t* const TwoSignsMessage = u"Der kan ikke indg\u00e5 2 tegn i et tal/interval";
const char16_t* const FourNumbersMessage =
    u"Der kan h\u00f8jst indg\u00e5 4 tal/intervaller i en kommastreng";
const char16_t* const ColorAndQualityMessage =
    u"Du kan ikke v\u00e6lge farve og kvalitet i samme kommastreng";
const char16_t* const QualityNumbersMessage =
    u"Der kan ikke indg\u00e5 to eller flere tal/intervaller i en kommastreng med valgt kvalitet";

const char16_t* const WriteSomethingMessage = u"Du skal skrive noget";

QString tooManyDigitsMessage(const QString& token) { return token + u": For mange tal"_s; }

QString fiveDigitsMessage(const QString& token) {
  return token + u": 5-cifrede tal skal starte med 10, 11, 12 eller 13"_s;
}

QString tooManySuitsMessage(const QString& token) {
  return token + u": H\u00f8jst 4 farver i en fordeling"_s;
}

QString tooManyCardsMessage(const QString& token) {
  return token + u": For mange kort \u00f8nsket"_s;
}

QString tooFewCardsMessage(const QString& token) { return token + u": For f\u00e5 kort \u00f8nsket"_s; }

}  // namespace dealer
