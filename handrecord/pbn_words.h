#pragma once
// Tag values read as words: trimmed as Qt trims, compared in any case as Qt
// compares. Rows are made for every game of a file, so these run inline: a
// value is seldom padded, and most letters are ASCII.

#include <QChar>
#include <QStringView>

namespace handrecord {

// The value without the white space at either end, as QStringView::trimmed.
inline QStringView trimmedValue(QStringView value) {
  if (value.isEmpty() || (!value.front().isSpace() && !value.back().isSpace())) return value;
  return value.trimmed();
}

// A letter case-folded, as a comparison in any case folds it.
inline char16_t foldedLetter(QChar c) {
  const char16_t u = c.unicode();
  if (u < 128) return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
  return c.toCaseFolded().unicode();
}

// Whether the text is the word in any case; the word is written case-folded
// ("pass", "ns"), as compare(word, Qt::CaseInsensitive) == 0 would say.
inline bool isWordAnyCase(QStringView text, QStringView foldedWord) {
  if (text.size() != foldedWord.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (foldedLetter(text[i]) != foldedWord[i].unicode()) return false;
  return true;
}

}  // namespace handrecord
