// Article files as they come from disk: any bytes at all.
//
// Invariants:
// - the bytes are refused exactly when they are not strict UTF-8 (after one
//   leading byte-order mark), judged by Qt's own decoder;
// - an accepted text has every line break as CR LF, and holds the file's
//   characters with each break (CR LF, lone CR or lone LF) as one CR LF;
// - decoding what encoding writes gives the text back, and a file that was
//   already written with CR LF breaks encodes to its own bytes.

#include <QStringDecoder>

#include "article/article_file.h"
#include "fuzz/fuzz_check.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

// The characters of text without line breaks, and the number of breaks, a CR
// LF pair counting once.
struct Broken {
  QString characters;
  qsizetype breaks = 0;
  bool onlyCrLf = true;
};

Broken broken(const QString& text) {
  Broken b;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != u'\r' && c != u'\n') {
      b.characters += c;
      continue;
    }
    ++b.breaks;
    if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
      ++i;
    } else {
      b.onlyCrLf = false;
    }
  }
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const bool marked = bytes.startsWith(Bom);
  const QByteArray body = marked ? bytes.mid(Bom.size()) : bytes;

  QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                  QStringDecoder::Flag::ConvertInitialBom);
  const QString reference = strict.decode(body);
  const bool valid = !strict.hasError();

  FUZZ_CHECK(article::isValidUtf8(body.constData(), body.size()) == valid,
             QStringLiteral("UTF-8 check disagrees with Qt on %1 bytes").arg(body.size()));

  const std::optional<QString> text = article::decodeArticle(bytes);
  FUZZ_CHECK(text.has_value() == valid, QStringLiteral("decode result disagrees with Qt"));
  if (!text) return 0;

  const Broken read = broken(*text);
  const Broken file = broken(reference);
  FUZZ_CHECK(read.onlyCrLf, fuzz::shown(*text));
  FUZZ_CHECK(read.characters == file.characters, fuzz::shown(*text) + u" vs "_s + fuzz::shown(reference));
  FUZZ_CHECK(read.breaks == file.breaks, fuzz::shown(*text) + u" vs "_s + fuzz::shown(reference));

  const QByteArray encoded = article::encodeArticle(*text);
  FUZZ_CHECK(encoded.startsWith(Bom), QString());
  const std::optional<QString> again = article::decodeArticle(encoded);
  FUZZ_CHECK(again && *again == *text, fuzz::shown(*text));
  if (file.onlyCrLf)
    FUZZ_CHECK(encoded == (marked ? bytes : Bom + bytes), fuzz::shown(*text));
  return 0;
}
