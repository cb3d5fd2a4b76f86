// The article commands' conversions of any article text: HTML for the
// clipboard, suit letters to suit symbols, preformatting the whole text, and
// rebuilding the text around a selection.
//
// Input: two bytes of selection start, two of its length, then the article up
// to a NUL byte and the lines to insert after it.

#include <algorithm>

#include "article/card_symbols.h"
#include "article/html_export.h"
#include "article/preformat.h"
#include "text/text_lines.h"
#include "fuzz/fuzz_check.h"

using namespace Qt::StringLiterals;

namespace {

const QString Heart = u"\u2665"_s;
const QString Diamond = u"\u2666"_s;
const QString RedHeart = u"<span style=\"color: #ff0000;\">\u2665</span>"_s;
const QString RedDiamond = u"<span style=\"color: #ff0000;\">\u2666</span>"_s;
const QString CrLf = u"\r\n"_s;

bool isTag(const QString& line) { return line == u"<pre>" || line == u"</pre>"; }

// The HTML output lines (it ends every line with CR LF, so none is lost).
QStringList htmlLines(const QString& html) {
  FUZZ_CHECK(html.isEmpty() || html.endsWith(CrLf), fuzz::shown(html.right(40)));
  QStringList lines = html.split(CrLf);
  lines.removeLast();
  return lines;
}

void checkHtml(const QString& article, const QStringList& lines) {
  const QString html = article::articleToHtml(article);
  const QStringList out = htmlLines(html);
  FUZZ_CHECK(out.size() == lines.size(), QStringLiteral("%1 lines in, %2 out").arg(lines.size()).arg(out.size()));

  // Running text without red suits and without block lines: each line plus <br>.
  const bool plain = !article.contains(Heart) && !article.contains(Diamond) &&
                     std::none_of(lines.begin(), lines.end(), isTag);
  if (plain) {
    QString expected;
    for (const QString& line : lines) expected += line + u"<br>"_s + CrLf;
    FUZZ_CHECK(html == expected, fuzz::shown(article));
  }

  // Every output line reads back as its line: the tags as they stand, other
  // lines with the red spans undone and, outside a block, one <br> removed.
  bool inBlock = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    QString got = out.at(i);
    if (isTag(line)) {
      FUZZ_CHECK(got == line, fuzz::shown(got));
      inBlock = line == u"<pre>";
      continue;
    }
    if (!inBlock) {
      FUZZ_CHECK(got.endsWith(u"<br>"), fuzz::shown(got));
      got.chop(4);
    }
    // Every red symbol of the output stands inside the span made for it, so
    // undoing the spans is exact, whatever else the line holds.
    got.replace(RedHeart, Heart).replace(RedDiamond, Diamond);
    FUZZ_CHECK(got == line, fuzz::shown(line) + u" -> "_s + fuzz::shown(out.at(i)));
  }
}

bool isCardCharacterAfterSuit(QChar c) {
  return (c >= u'1' && c <= u'9') || c == u'B' || c == u'D' || c == u'E' || c == u'K' || c == u'T';
}
bool isCardLetter(QChar c) {
  return c == u'B' || c == u'D' || c == u'E' || c == u'K' || c == u'T';
}
bool isSuitSymbol(QChar c) {
  return c == u'\u2660' || c == u'\u2665' || c == u'\u2666' || c == u'\u2663';
}

// The symbol a letter at position j of line becomes, or the letter itself:
// the five tests of the rule, each read on the line as it stood.
QChar symbolAt(const QString& line, qsizetype j) {
  const QChar c = line.at(j);
  const QChar none;
  const QChar before = j >= 1 ? line.at(j - 1) : none;
  const QChar before2 = j >= 2 ? line.at(j - 2) : none;
  const QChar after = j + 1 < line.size() ? line.at(j + 1) : none;
  static const QString letters = u"SHRK"_s;
  static const QString symbols = u"\u2660\u2665\u2666\u2663"_s;
  const qsizetype which = letters.indexOf(c);
  if (which < 0) return c;
  if (before == u' ' && isSuitSymbol(before2)) return c;
  if (j == 0 && line.contains(u'V')) return c;
  const bool evidence = isCardCharacterAfterSuit(after) || (before >= u'1' && before <= u'9') ||
                        (j == 0 && after == u' ');
  if (!evidence) return c;
  if (isCardLetter(before)) return c;
  return symbols.at(which);
}

void checkCardSymbols(const QString& article, const QStringList& lines) {
  const QString result = article::articleWithCardSymbols(article);
  QStringList expected;
  for (const QString& line : lines) {
    QString rewritten = line;
    for (qsizetype j = 0; j < line.size(); ++j) rewritten[j] = symbolAt(line, j);
    FUZZ_CHECK(article::lineWithCardSymbols(line) == rewritten,
               fuzz::shown(line) + u" -> "_s + fuzz::shown(article::lineWithCardSymbols(line)));
    expected.append(rewritten);
  }
  FUZZ_CHECK(result == text::joinLines(expected), fuzz::shown(article));
}

void checkPreformatWhole(const QString& article, const QStringList& lines) {
  const QString result = article::preformatWholeArticle(article);
  QStringList expected{u"<pre>"_s};
  for (const QString& line : lines)
    if (!line.contains(u"<pre>") && !line.contains(u"</pre>") && !line.contains(u"[diagram=]") &&
        !line.contains(u"[=diagram]"))
      expected.append(line);
  expected.append(u"</pre>"_s);
  FUZZ_CHECK(result == text::joinLines(expected), fuzz::shown(article));
}

void checkRebuild(const QString& article, int start, int length, const QStringList& inserted) {
  const article::Rebuilt rebuilt = article::rebuildAroundSelection(article, start, length, inserted);
  const int s = std::min<int>(start, article.size());
  const int l = std::min<int>(length, article.size() - s);
  const QString before = article.left(s), marked = article.mid(s, l), after = article.mid(s + l);
  QString middle;
  for (const QString& line : inserted) middle += line + CrLf;
  if (!marked.isEmpty()) middle += u"<pre>"_s + CrLf + marked + CrLf + u"</pre>"_s + CrLf;
  FUZZ_CHECK(rebuilt.text == before + CrLf + middle + after + CrLf, fuzz::shown(article));
  FUZZ_CHECK(rebuilt.caret == before.size() + 2 + middle.size(),
             QStringLiteral("caret %1").arg(rebuilt.caret));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const int start = input.byte() << 8 | input.byte();
  const int length = input.byte() << 8 | input.byte();
  const QString article = input.textToNul();
  const QStringList inserted = text::splitLines(input.rest());
  const QStringList lines = text::splitLines(article);

  checkHtml(article, lines);
  checkCardSymbols(article, lines);
  checkPreformatWhole(article, lines);
  checkRebuild(article, start, length, inserted);
  return 0;
}
