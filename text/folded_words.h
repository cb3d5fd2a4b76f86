#pragma once
// Words compared in any case, as Qt's comparisons in any case compare them
// (case-folded), with ASCII folded inline: readers of pasted text and of hand
// records compare every word they meet with a few known ones.

#include <QChar>
#include <QStringView>

namespace text {

// The character case-folded.
inline QChar folded(QChar c) {
  const char16_t u = c.unicode();
  if (u < 128) return QChar(u >= u'A' && u <= u'Z' ? char16_t(u | 0x20) : u);
  return c.toCaseFolded();
}

// Whether the text, case-folded, is the word, which is written case-folded
// ("pass", "ns"): what compare(word, Qt::CaseInsensitive) == 0 would say.
inline bool isFoldedWord(QStringView text, QStringView word) {
  if (text.size() != word.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (folded(text[i]) != word[i]) return false;
  return true;
}

}  // namespace text
