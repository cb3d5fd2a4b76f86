#include "publish/diagram_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace publish {

QFont diagramFont() {
  const QStringList wanted = {QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")};
  const QStringList installed = QFontDatabase::families();
  QFont font;
  for (const QString& family : wanted)
    if (installed.contains(family)) {
      font = QFont(family);
      break;
    }
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  font.setFixedPitch(true);
  return font;
}

}  // namespace publish
