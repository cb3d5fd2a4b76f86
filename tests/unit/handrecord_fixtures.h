#pragma once
// The PBN files of tests/fixtures/pbn, found beside this source file.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace handrecord_fixtures {

inline QByteArray bytesOf(const QString& name) {
  const QString dir = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../fixtures/pbn/");
  QFile file(dir + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace handrecord_fixtures
