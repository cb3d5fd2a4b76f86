#include "publish/diagram_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace publish {

QFont diagramFont() {
  // The first of them installed: the font matcher tries them in order.
  QFont font;
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(10);
  font.setFixedPitch(true);
  return font;
}

}  // namespace publish
