#pragma once
// Every text the command line prints: the usage, the version and the mistakes
// it reports.

#include <QString>

namespace cli {

// The usage: every way to start the program, one line each, then what each
// argument means. Ends with a line break.
QString usageText();

// "trumfelo " and the version number, without a line break.
QString versionText();

namespace messages {

QString unknownOption(const QString& option);
QString tooManyArguments(const QString& extra);
QString emptyFileName();
QString windowCannotReadStandardInput();
QString scriptNeedsFile();
QString doubleDummyNeedsInput();
QString outputNeedsFile();
QString outputGivenTwice();

}  // namespace messages
}  // namespace cli
