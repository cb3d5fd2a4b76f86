#include "dealer/whole_number.h"

#include <limits>

#include "dealer/dealer_messages.h"

namespace dealer {

NumberReading readWholeNumber(QStringView text, SignRule rule) {
  qsizetype i = 0;
  bool negative = false;
  if (rule == SignRule::SignAllowed && !text.isEmpty() &&
      (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    i = 1;
  }
  if (i == text.size()) return {std::nullopt, notWholeNumberMessage(text.toString())};

  // The magnitude is kept below 2^31 + 1, so it never overflows 64 bits.
  const qint64 limit = negative ? -qint64(std::numeric_limits<qint32>::min())
                                : qint64(std::numeric_limits<qint32>::max());
  qint64 magnitude = 0;
  bool tooLarge = false;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c < u'0' || c > u'9') return {std::nullopt, notWholeNumberMessage(text.toString())};
    if (!tooLarge) {
      magnitude = magnitude * 10 + (c.unicode() - u'0');
      tooLarge = magnitude > limit;
    }
  }
  if (tooLarge) return {std::nullopt, numberOutOfRangeMessage(text.toString()), true};
  return {static_cast<qint32>(negative ? -magnitude : magnitude), {}};
}

}  // namespace dealer
