#pragma once
// A short text made of many pieces: appended in place, without the checks
// and calls of a string's append, and made a string once. The rows of a
// file's games are written so, one for every game of the file. A text that
// outgrows the buffer goes on in a string.

#include <algorithm>

#include <QChar>
#include <QString>
#include <QStringView>

namespace handrecord {

class ShortText {
 public:
  ShortText& operator+=(QStringView piece) {
    if (spilled_ || size_ + piece.size() > Capacity) return spill(piece);
    std::copy_n(piece.utf16(), piece.size(), buffer_ + size_);
    size_ += piece.size();
    return *this;
  }
  ShortText& operator+=(QChar c) {
    const char16_t unit = c.unicode();
    return *this += QStringView(&unit, 1);
  }
  qsizetype size() const { return spilled_ ? long_.size() : size_; }
  // Drops what was appended after the first `size` characters.
  void truncate(qsizetype size) {
    if (spilled_) long_.truncate(size);
    else size_ = std::min(size_, size);
  }
  QString toString() const { return spilled_ ? long_ : QString(reinterpret_cast<const QChar*>(buffer_), size_); }

 private:
  static constexpr qsizetype Capacity = 120;

  ShortText& spill(QStringView piece) {
    if (!spilled_) {
      long_ = QString(reinterpret_cast<const QChar*>(buffer_), size_);
      spilled_ = true;
    }
    long_ += piece;
    return *this;
  }

  char16_t buffer_[Capacity];
  qsizetype size_ = 0;
  bool spilled_ = false;
  QString long_;  // the text, once it no longer fits the buffer
};

}  // namespace handrecord
