#pragma once
// Reading and writing whole files: the article, hand records, pictures.

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

namespace files {

// The whole content of the file, or nothing with the system's reason in error.
std::optional<QByteArray> readWholeFile(const QString& path, QString& error);

// Writes bytes to path through a temporary file in the same folder that
// replaces the target only when everything was written, so a failed or
// interrupted write leaves the old file whole. Returns false with the
// system's reason in error. afterChunk, when given, runs after every chunk
// written with the number of bytes written so far.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error,
                    const std::function<void(qint64 written)>& afterChunk = {});

}  // namespace files
