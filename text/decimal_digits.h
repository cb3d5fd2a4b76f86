#pragma once
// Numbers written in ASCII digits alone, as board numbers, scores and tricks
// are: no sign, no blanks, no digits of other scripts.

#include <limits>
#include <optional>

#include <QStringView>

namespace text {

// The number the digits spell; nothing for an empty text, any other
// character, or a number past qint64.
inline std::optional<qint64> decimalDigitsValue(QStringView digits) {
  if (digits.isEmpty()) return std::nullopt;
  qint64 value = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const int digit = c.unicode() - u'0';
    if (value > (std::numeric_limits<qint64>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace text
