#pragma once
// A diagram line cut into the pieces a picture draws in one go: stretches of
// one colour that sit on the character grid, each with the column it starts in.

#include <functional>

#include <QList>
#include <QString>

namespace publish {

// The columns between tab stops, as in the article pane.
inline constexpr int TabColumns = 8;

// The line with every tab replaced by blanks up to the next tab stop.
QString expandTabs(const QString& line);

// True for the characters drawn red: the heart and diamond symbols.
bool isRedSymbol(QChar c);

struct TextRun {
  int column = 0;  // 0-based column of the run's first character
  QString text;
  bool red = false;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of a line without tabs, in order. A run holds no blanks at its ends
// and no two blanks in a row: a gap of two or more blanks, a change of colour
// or a character for which standsAlone is true (such as one from a fallback
// font of another width, which then is a run of its own) starts a new run, so
// every run starts exactly on its column however the font spaces it. A line of
// blanks, or an empty one, gives no runs.
QList<TextRun> textRuns(const QString& line, const std::function<bool(QChar)>& standsAlone = {});

}  // namespace publish
