#include "publish/publish_messages.h"

namespace publish::messages {

QString pictureTooLarge() {
  return QString::fromUtf16(u"Diagrammet er for stort til et billede");
}

QString pictureNotSaved(const QString& path, const QString& reason) {
  return QString::fromUtf16(u"Kunne ikke gemme billedet %1: %2. Filen er ikke \u00e6ndret.").arg(path, reason);
}

}  // namespace publish::messages
