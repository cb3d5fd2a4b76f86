#pragma once
// Preformatted blocks put into the article: around the marked text (with the
// text diagram in front of it) and around the whole article.

#include <QString>
#include <QStringList>

namespace article {

struct Rebuilt {
  QString text;
  int caret = 0;  // the first character of what stood after the selection
};

// The article rebuilt around the selection [start, start + length): the text
// before it and a line break; the inserted lines, each with a line break; the
// marked text wrapped in "<pre>" and "</pre>" lines when it is not empty; the
// text after it and a line break. The caret goes to the start of that after-text.
Rebuilt rebuildAroundSelection(const QString& article, int start, int length,
                               const QStringList& inserted);

// The article as one preformatted block: "<pre>", every line that holds none
// of "<pre>", "</pre>", "[diagram=]" and "[=diagram]", then "</pre>"; every
// line followed by CR LF.
QString preformatWholeArticle(const QString& article);

}  // namespace article
