#pragma once
// The text a game was read from: a stretch of its file's text, shared with
// the file and its other games rather than copied for each game, or a text of
// its own (a game read on its own, or edited).

#include <QString>
#include <QStringView>

namespace handrecord {

class GameText {
 public:
  GameText() = default;
  // The whole of the text.
  explicit GameText(const QString& text) : text_(text), size_(text.size()) {}
  // `size` characters of the text from `start` on.
  GameText(const QString& text, qsizetype start, qsizetype size) : text_(text), start_(start), size_(size) {}

  QStringView view() const { return QStringView(text_).sliced(start_, size_); }
  qsizetype size() const { return size_; }
  QChar operator[](qsizetype i) const { return text_[start_ + i]; }
  // The text as a string of its own (shared when it is the whole text).
  QString toString() const { return start_ == 0 && size_ == text_.size() ? text_ : view().toString(); }

  friend bool operator==(const GameText& a, const GameText& b) { return a.view() == b.view(); }

 private:
  QString text_;
  qsizetype start_ = 0;
  qsizetype size_ = 0;
};

}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::GameText, Q_RELOCATABLE_TYPE);
