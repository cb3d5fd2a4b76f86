#pragma once
// Tag values trimmed as Qt trims them. Rows are made for every game of a
// file, so this runs inline: a value is seldom padded.

#include <QChar>
#include <QStringView>

namespace handrecord {

// The value without the white space at either end, as QStringView::trimmed.
inline QStringView trimmedValue(QStringView value) {
  if (value.isEmpty() || (!value.front().isSpace() && !value.back().isSpace())) return value;
  return value.trimmed();
}

}  // namespace handrecord
