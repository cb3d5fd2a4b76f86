#include "article/preformat.h"

#include <algorithm>

#include "text/text_lines.h"

namespace article {

Rebuilt rebuildAroundSelection(const QString& article, int start, int length,
                               const QStringList& inserted) {
  const QString lineBreak = QStringLiteral("\r\n");
  const qsizetype size = article.size();
  const qsizetype s = std::clamp<qsizetype>(start, 0, size);
  const qsizetype l = std::clamp<qsizetype>(length, 0, size - s);
  const QStringView before = QStringView(article).left(s);
  const QStringView marked = QStringView(article).mid(s, l);
  const QStringView after = QStringView(article).mid(s + l);

  qsizetype total = size + 32;
  for (const QString& line : inserted) total += line.size() + 2;
  Rebuilt result;
  QString& out = result.text;
  out.reserve(total);
  out += before;
  out += lineBreak;
  for (const QString& line : inserted) {
    out += line;
    out += lineBreak;
  }
  if (!marked.isEmpty()) {
    out += QStringLiteral("<pre>\r\n");
    out += marked;
    out += QStringLiteral("\r\n</pre>\r\n");
  }
  result.caret = static_cast<int>(out.size());
  out += after;
  out += lineBreak;
  return result;
}

QString preformatWholeArticle(const QString& article) {
  const QStringList lines = text::splitLines(article);
  QStringList kept;
  kept.reserve(lines.size() + 2);
  kept.append(QStringLiteral("<pre>"));
  for (const QString& line : lines) {
    if (line.contains(u"<pre>") || line.contains(u"</pre>") || line.contains(u"[diagram=]") ||
        line.contains(u"[=diagram]"))
      continue;
    kept.append(line);
  }
  kept.append(QStringLiteral("</pre>"));
  return text::joinLines(kept);
}

}  // namespace article
