#pragma once
// Reading whole numbers typed on the Dealer tab, without ever wrapping around.

#include <optional>

#include <QString>
#include <QStringView>

namespace dealer {

// Whether a leading "+" or "-" is part of the number.
enum class SignRule { DigitsOnly, SignAllowed };

// A number read from a text: the value, or the error text that names the
// text that could not be read.
struct NumberReading {
  std::optional<qint32> value;
  QString error;
  bool outOfRange = false;  // digits that do not fit 32 bits, rather than no number at all
};

// Reads text as a whole number: decimal digits "0" to "9" only, at least one,
// with one optional leading "+" or "-" when the rule allows it. Blanks, other
// characters, hexadecimal forms and an empty text are not whole numbers. The
// value must fit a 32-bit signed integer (-2147483648 to 2147483647);
// otherwise the reading holds the out-of-range error.
NumberReading readWholeNumber(QStringView text, SignRule rule);

}  // namespace dealer
