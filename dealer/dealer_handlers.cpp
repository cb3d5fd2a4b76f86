// The Dealer tab's commands: the constraint-line run, the number-line test,
// and showing or hiding the output memo.

#include "dealer/line_analysis.h"
#include "dealer/number_lines.h"
#include "dealer/step_replay.h"
#include "dealer/user_choices.h"
#include "form/main_form.h"

void MainForm::est2Click() {
  const bool show = !est2->checked();
  est2->setChecked(show);
  Memo10->setVisible(show);
}

void MainForm::Dealer_ShowUserChoices(const UserChoices& UC) {
  Memo10->appendLine(dealer::userChoicesListing(UC).join(QStringLiteral("\r\n")));
}

void MainForm::Button5Click() {
  const dealer::LineCount count = dealer::readLineCount(Edit3->text());
  if (!count.count) {
    platform().messages.error(count.error);
    return;
  }
  const QStringList lines = dealer::inputLines(Memo1->text());
  UserChoices UC;
  for (qint32 i = 0; i < *count.count; ++i) {
    const dealer::Steps steps = dealer::analysisOfLine(dealer::lineAt(lines, i));
    if (!dealer::replaySteps(steps, *Memo10, platform().messages, UC)) return;
  }
}

void MainForm::Button1Click() {
  Memo10->setText(QString());
  UserChoices UC;  // belongs to the click; the number lines leave it as it is
  for (const QString& line : dealer::inputLines(Memo1->text())) {
    dealer::Steps steps;
    dealer::Dealer_ArrDistrib(line, steps);
    if (!dealer::replaySteps(steps, *Memo10, platform().messages, UC)) return;
  }
}
