#pragma once
// The PBN files of tests/fixtures/pbn, found beside this source file.

#include <ostream>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Failing comparisons print texts readably, line breaks and tabs escaped.
static inline void PrintTo(const QString& text, std::ostream* os) {
  QString shown = text;
  shown.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
  shown.replace(QStringLiteral("\t"), QStringLiteral("\\t"));
  *os << '"' << shown.toStdString() << '"';
}

namespace handrecord_fixtures {

inline QByteArray bytesOf(const QString& name) {
  const QString dir = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../fixtures/pbn/");
  QFile file(dir + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace handrecord_fixtures
