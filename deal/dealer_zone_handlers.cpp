// The dealer/vulnerability field: its typing assistance, the auction headings
// and the suggestion from the board number.

#include "deal/dealer_zone.h"
#include "form/main_form.h"

void MainForm::Edit38Change() {
  // Setting the text runs this handler again inside the call; that inner run
  // finds a finished text and only sets the headings.
  if (const auto edit = deal::completeDealerZone(Edit38->text())) {
    Edit38->setText(edit->text);
    Edit38->setCaret(edit->caret);
  }
  if (const auto headings = deal::auctionHeadings(Edit38->text())) {
    Label1->setCaption((*headings)[0]);
    Label2->setCaption((*headings)[1]);
    Label3->setCaption((*headings)[2]);
    Label4->setCaption((*headings)[3]);
  }
}

void MainForm::Edit38Enter() {
  if (Edit37->text().isEmpty() || !Edit38->text().isEmpty()) return;
  U_EditOnChangeOff = true;
  SuggestDealerAndZone();
  U_EditOnChangeOff = false;
}

void MainForm::SuggestDealerAndZone() {
  if (const auto suggestion = deal::suggestedDealerZone(Edit37->text()))
    Edit38->setText(*suggestion);
}
