#include "files/whole_file.h"

#include <algorithm>

#include <QFile>
#include <QSaveFile>

namespace files {
namespace {

constexpr qint64 ChunkSize = 1 << 20;

}  // namespace

std::optional<QByteArray> readWholeFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = file.errorString();
    return std::nullopt;
  }
  return bytes;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error,
                    const std::function<void(qint64 written)>& afterChunk) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  qint64 written = 0;
  const qint64 size = bytes.size();
  while (written < size) {
    const qint64 chunk = std::min(ChunkSize, size - written);
    const qint64 n = file.write(bytes.constData() + written, chunk);
    if (n <= 0) {
      error = file.errorString();
      file.cancelWriting();
      return false;
    }
    written += n;
    if (afterChunk) afterChunk(written);
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace files
