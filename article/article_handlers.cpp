// The article pane: the text diagram at the caret, preformatted blocks, card
// symbols, HTML to the clipboard, and the option and font menu items.

#include "article/card_symbols.h"
#include "article/html_export.h"
#include "article/preformat.h"
#include "article/text_diagram.h"
#include "deal/numbering.h"
#include "form/main_form.h"

namespace {

bool marked(const form::Panel* panel) { return panel->color() == form::PanelColor::Yellow; }

// The lines of the text diagram of the form's deal and fields; none after a
// message, which is shown here.
QStringList textDiagramLines(MainForm& form) {
  article::DiagramInput in;
  in.deal = form.UDealarray;
  in.board = form.Edit37->text();
  in.dealerZone = form.Edit38->text();
  in.date = form.Edit33->text();
  in.event = form.Edit34->text();
  in.namesNS = form.Edit35->text();
  in.namesEW = form.Edit36->text();
  in.auction = form.Memo8->text();
  in.notes = form.Memo9->text();
  in.marked[deal::North] = marked(form.Panel7);
  in.marked[deal::West] = marked(form.Panel5);
  in.marked[deal::East] = marked(form.Panel8);
  in.marked[deal::South] = marked(form.Panel6);
  in.boardInDiagram = form.j1->checked();
  in.soloOnOneLine = form.Hndpenkeltlinie1->checked();
  article::DiagramResult result = article::renderTextDiagram(in);
  if (!result.message.isEmpty()) form.platform().messages.message(result.message);
  return result.lines;
}

}  // namespace

void MainForm::Button11Click() { Button14Click(Button11); }

void MainForm::Button14Click(const void* Sender) {
  const QString article = Memo2->text();
  const int start = Memo2->selStart();
  const int length = Memo2->selLength();
  const QStringList diagram = Sender == Button11 ? textDiagramLines(*this) : QStringList();
  const article::Rebuilt rebuilt = article::rebuildAroundSelection(article, start, length, diagram);
  Memo2->setText(rebuilt.text);
  Memo2->setCaret(rebuilt.caret);
  Memo2->setFocus();
}

void MainForm::Button12Click() {
  platform().clipboard.setText(article::articleToHtml(Memo2->text()));
}

void MainForm::Button13Click() { Memo2->setText(article::articleWithCardSymbols(Memo2->text())); }

void MainForm::Button15Click() { Memo2->setText(article::preformatWholeArticle(Memo2->text())); }

void MainForm::Memo2Change() {
  if (Memo2->isEmpty()) Edit1->setText(QString());
}

void MainForm::j1Click() { j1->setChecked(!j1->checked()); }

void MainForm::Hndpenkeltlinie1Click() { Hndpenkeltlinie1->setChecked(!Hndpenkeltlinie1->checked()); }

void MainForm::NV1Click() {
  NV1->setChecked(true);
  N1->setChecked(false);
}

void MainForm::N1Click() {
  N1->setChecked(true);
  NV1->setChecked(false);
}

namespace {

void setArticleFontSize(MainForm& form, int points) {
  form.Form1->setFontSize(points);
  form.Memo8->setFontSize(points);
  form.Memo2->setFontSize(points);
}

}  // namespace

void MainForm::N101Click() { setArticleFontSize(*this, 10); }

void MainForm::N102Click() { setArticleFontSize(*this, 12); }
