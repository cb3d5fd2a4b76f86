#include "cli/cli_messages.h"

using namespace Qt::StringLiterals;

namespace cli {

QString usageText() {
  return u"Brug: trumfelo [FIL]\n"
         u"       trumfelo script FIL|-\n"
         u"       trumfelo dd IND.pbn [-o UD.pbn]\n"
         u"       trumfelo --help | --version\n"
         u"\n"
         u"  FIL               åbnes ved start: en .pbn-fil på fanebladet PBN,\n"
         u"                    enhver anden fil som artikel\n"
         u"  script FIL|-      kører kommandoerne i FIL uden vindue (- læser dem fra\n"
         u"                    standardinput) og skriver, hvad brugeren ville se\n"
         u"  dd IND.pbn        beregner double dummy og par for hvert spil i IND.pbn\n"
         u"                    (- læser fra standardinput) og skriver filen med\n"
         u"                    resultaterne til standardoutput\n"
         u"     -o UD.pbn      skriver den til UD.pbn i stedet\n"
         u"  -h, --help        viser denne vejledning\n"
         u"  --version         viser programmets version\n"_s;
}

QString versionText() { return u"trumfelo "_s + QStringLiteral(TRUMFELO_VERSION); }

namespace messages {

QString unknownOption(const QString& option) { return u"ukendt tilvalg \"%1\""_s.arg(option); }

QString tooManyArguments(const QString& extra) {
  return u"for mange argumenter (\"%1\" er i overskud)"_s.arg(extra);
}

QString emptyFileName() { return u"tomt filnavn"_s; }

QString windowCannotReadStandardInput() {
  return u"vinduet kan ikke læse fra standardinput (\"-\"); giv et filnavn"_s;
}

QString scriptNeedsFile() { return u"script kræver en fil (eller \"-\" for standardinput)"_s; }

QString doubleDummyNeedsInput() {
  return u"dd kræver en PBN-fil (eller \"-\" for standardinput)"_s;
}

QString outputNeedsFile() { return u"-o kræver et filnavn (eller \"-\" for standardoutput)"_s; }

QString outputGivenTwice() { return u"-o er givet to gange"_s; }

}  // namespace messages
}  // namespace cli
