#include "paste/paste_reader.h"

#include <QRegularExpression>

#include "paste/free_text_reader.h"
#include "paste/handviewer_link.h"
#include "paste/lin_reader.h"

using namespace Qt::StringLiterals;

namespace paste {

PasteReading readPastedText(const QString& text) {
  if (looksLikeHandviewer(text)) return readHandviewerLinks(text);
  if (looksLikeLin(text)) return readLin(text);
  return readFreeText(text);
}

bool looksLikePbn(const QString& text) {
  static const QRegularExpression tag(uR"((^|[\r\n])[ \t]*\[(Deal|Board)[ \t]+")"_s);
  return tag.match(text).hasMatch();
}

}  // namespace paste
