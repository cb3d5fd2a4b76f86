#pragma once
// What every fuzz target shares: the check that aborts on a broken invariant
// (so libFuzzer keeps the input and the replay test fails), and the reading of
// the raw input bytes.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fuzz {

// Prints where and what broke, with the detail, and aborts.
[[noreturn]] void fail(const char* file, int line, const char* condition, const QString& detail);

// A text in one line for a failure report: breaks and control characters as
// escapes, cut at a few hundred characters.
QString shown(const QString& text);
QString shown(const QStringList& lines);

// The input bytes read as UTF-8; malformed sequences become U+FFFD.
QString textOf(const uint8_t* data, size_t size);

// Reads an input from the front: single bytes for choices, then the rest.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  // The next byte, or 0 when the input is used up.
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // The text up to the next NUL byte (dropped) or the end.
  QString textToNul();
  // Everything not yet read, as text.
  QString rest();

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace fuzz

// Aborts with the condition and detail when cond does not hold.
#define FUZZ_CHECK(cond, detail)                                          \
  do {                                                                    \
    if (!(cond)) ::fuzz::fail(__FILE__, __LINE__, #cond, (detail));       \
  } while (0)
