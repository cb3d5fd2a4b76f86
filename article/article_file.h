#pragma once
// The bytes of an article file: UTF-8 with a byte-order mark, CR LF breaks.

#include <optional>

#include <QByteArray>
#include <QString>

namespace article {

// The byte-order mark followed by the text as UTF-8, character for character
// (nothing added after the last line). An empty text gives just the mark.
QByteArray encodeArticle(const QString& text);

// The text of a file: a leading byte-order mark skipped, the rest decoded as
// UTF-8, every lone CR and lone LF made CR LF. Nothing when the bytes are not
// valid UTF-8 (overlong forms, surrogates, values past U+10FFFF, stray or
// missing continuation bytes).
std::optional<QString> decodeArticle(const QByteArray& bytes);

// Whether bytes are well-formed UTF-8.
bool isValidUtf8(const char* data, qsizetype size);

}  // namespace article
