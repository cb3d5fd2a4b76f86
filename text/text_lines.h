#pragma once
// Splitting texts into lines and joining them, as every part of the program does.

#include <QString>
#include <QStringList>

namespace text {

// Breaks at CR LF, lone LF and lone CR; a break at the very end adds no empty
// line; an empty text gives no lines.
QStringList splitLines(const QString& text);

// The same lines as views into the text, which must outlive them.
QList<QStringView> lineViews(QStringView text);

// Every line followed by CR LF, the last one included.
QString joinLines(const QStringList& lines);

// Every lone LF and lone CR becomes CR LF.
QString normalizeLineBreaks(const QString& text);

// Removes from both ends every character up to U+0020.
QString trimControls(const QString& text);

}  // namespace text
