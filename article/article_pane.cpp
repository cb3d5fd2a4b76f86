#include "article/article_pane.h"

#include "article/card_symbols.h"
#include "article/html_export.h"
#include "article/preformat.h"
#include "article/text_diagram.h"

namespace article {

QStringList ArticlePane::textDiagramLines() {
  const deal::DiagramSnapshot shown = links_.diagramSnapshot();
  DiagramInput in;
  in.deal = shown.game.deal;
  in.board = shown.game.board;
  in.dealerZone = shown.game.dealerZone;
  in.date = shown.game.date;
  in.event = shown.game.event;
  in.namesNS = shown.game.northSouth;
  in.namesEW = shown.game.eastWest;
  in.auction = shown.game.auction;
  in.notes = shown.game.notes;
  in.marked = shown.marked;
  in.boardInDiagram = c_.boardInDiagramOption.checked();
  in.soloOnOneLine = c_.soloOnOneLineOption.checked();
  if (c_.doubleDummyOption.checked() && links_.doubleDummyLines) in.doubleDummy = links_.doubleDummyLines();
  DiagramResult result = renderTextDiagram(in);
  if (!result.message.isEmpty()) messages_.message(result.message);
  return result.lines;
}

void ArticlePane::insertDiagram() { rebuildAroundSelection(textDiagramLines()); }

void ArticlePane::preformatSelection() { rebuildAroundSelection({}); }

void ArticlePane::rebuildAroundSelection(const QStringList& diagram) {
  const QString text = c_.article.text();
  const int start = c_.article.selStart();
  const int length = c_.article.selLength();
  const Rebuilt rebuilt = article::rebuildAroundSelection(text, start, length, diagram);
  c_.article.setText(rebuilt.text);
  c_.article.setCaret(rebuilt.caret);
  c_.article.setFocus();
}

void ArticlePane::copyHtml() {
  // The code as text for a code editor, the same document as HTML for a
  // word processor or a web editor's visual mode.
  const QString html = articleToHtml(c_.article.text());
  clipboard_.setTextAndHtml(html, html);
}

void ArticlePane::insertCardSymbols() {
  c_.article.setText(articleWithCardSymbols(c_.article.text()));
}

void ArticlePane::preformatWholeArticle() {
  c_.article.setText(article::preformatWholeArticle(c_.article.text()));
}

void ArticlePane::articleChanged() {
  if (c_.article.isEmpty()) c_.fileNameLine.setText(QString());
}

void ArticlePane::toggleBoardInDiagram() {
  c_.boardInDiagramOption.setChecked(!c_.boardInDiagramOption.checked());
}

void ArticlePane::toggleSoloOnOneLine() {
  c_.soloOnOneLineOption.setChecked(!c_.soloOnOneLineOption.checked());
}

void ArticlePane::toggleDoubleDummy() {
  c_.doubleDummyOption.setChecked(!c_.doubleDummyOption.checked());
}

void ArticlePane::setFontSize(int points) {
  c_.mainWindow.setFontSize(points);
  links_.setAuctionFontSize(points);
  c_.article.setFontSize(points);
}

}  // namespace article
