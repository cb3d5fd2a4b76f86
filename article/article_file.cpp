#include "article/article_file.h"

#include <QStringDecoder>

#include "text/text_lines.h"

namespace article {
namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype BomSize = 3;

}  // namespace

QByteArray encodeArticle(const QString& text) {
  QByteArray bytes(Bom, BomSize);
  bytes += text.toUtf8();
  return bytes;
}

bool isValidUtf8(const char* data, qsizetype size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  qsizetype i = 0;
  while (i < size) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    // The bounds of the second byte keep out overlong forms, surrogates and
    // values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
    } else if (b == 0xE0) {
      extra = 2, low = 0xA0;
    } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
      extra = 2;
    } else if (b == 0xED) {
      extra = 2, high = 0x9F;
    } else if (b == 0xF0) {
      extra = 3, low = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
      extra = 3;
    } else if (b == 0xF4) {
      extra = 3, high = 0x8F;
    } else {
      return false;  // a continuation byte out of place, C0, C1 or F5..FF
    }
    if (i + extra >= size) return false;  // truncated at the end
    if (p[i + 1] < low || p[i + 1] > high) return false;
    for (int k = 2; k <= extra; ++k)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    i += extra + 1;
  }
  return true;
}

std::optional<QString> decodeArticle(const QByteArray& bytes) {
  qsizetype skip = bytes.startsWith(QByteArrayView(Bom, BomSize)) ? BomSize : 0;
  const char* data = bytes.constData() + skip;
  const qsizetype size = bytes.size() - skip;
  if (!isValidUtf8(data, size)) return std::nullopt;
  // A second mark is text: only the first was the file's mark.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  const QString decoded = decoder.decode(QByteArrayView(data, size));
  return text::normalizeLineBreaks(decoded);
}

}  // namespace article
