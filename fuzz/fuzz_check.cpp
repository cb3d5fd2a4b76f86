#include "fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const char* file, int line, const char* condition, const QString& detail) {
  std::fprintf(stderr, "\n%s:%d: invariant broken: %s\n  %s\n", file, line, condition,
               detail.toUtf8().constData());
  std::fflush(stderr);
  std::abort();
}

QString shown(const QString& text) {
  constexpr qsizetype Limit = 400;
  QString out;
  for (qsizetype i = 0; i < text.size() && out.size() < Limit; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r') out += QStringLiteral("\\r");
    else if (c == u'\n') out += QStringLiteral("\\n");
    else if (c == u'\t') out += QStringLiteral("\\t");
    else if (c.unicode() < 0x20) out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
    else out += c;
  }
  if (out.size() >= Limit) out += QStringLiteral("...");
  return u'"' + out + u'"';
}

QString shown(const QStringList& lines) {
  QStringList parts;
  for (const QString& line : lines) parts.append(shown(line));
  return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

QString textOf(const uint8_t* data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Input::textToNul() {
  size_t end = pos_;
  while (end < size_ && data_[end] != 0) ++end;
  const QString text = textOf(data_ + pos_, end - pos_);
  pos_ = end < size_ ? end + 1 : end;
  return text;
}

QString Input::rest() {
  const QString text = textOf(data_ + pos_, size_ - pos_);
  pos_ = size_;
  return text;
}

}  // namespace fuzz
