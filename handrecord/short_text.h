#pragma once
// A short text made of many pieces: appended in place, without the checks
// and calls of a string's append, and made a string once. The rows of a
// file's games are written so, one for every game of the file.

#include <QChar>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace handrecord {

class ShortText {
 public:
  ShortText& operator+=(QStringView piece) {
    chars_.append(piece.data(), piece.size());
    return *this;
  }
  ShortText& operator+=(QChar c) {
    chars_.append(c);
    return *this;
  }
  qsizetype size() const { return chars_.size(); }
  // Drops what was appended after the first `size` characters.
  void truncate(qsizetype size) { chars_.resize(size); }
  QString toString() const { return QString(chars_.constData(), chars_.size()); }

 private:
  QVarLengthArray<QChar, 128> chars_;
};

}  // namespace handrecord
