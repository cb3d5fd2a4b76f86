// The dealer/vulnerability field: its typing assistance, the auction headings
// and the suggestion from the board number.

#include "deal/dealer_zone.h"
#include "diagram/diagram_panel.h"

namespace diagram {

void DiagramPanel::editDealerZone() {
  // Setting the text runs this handler again inside the call; that inner run
  // finds a finished text and only sets the headings.
  if (const auto edit = deal::completeDealerZone(c_.dealerZone->text())) {
    c_.dealerZone->setText(edit->text);
    c_.dealerZone->setCaret(edit->caret);
  }
  setHeadings();
}

void DiagramPanel::setHeadings() {
  if (const auto headings = deal::auctionHeadings(c_.dealerZone->text()))
    for (int column = 0; column < 4; ++column)
      c_.auctionHeadings[column]->setCaption((*headings)[column]);
}

void DiagramPanel::enterDealerZone() {
  if (c_.boardNumber->text().isEmpty() || !c_.dealerZone->text().isEmpty()) return;
  cardEntrySilenced_ = true;
  suggestDealerZone();
  cardEntrySilenced_ = false;
}

void DiagramPanel::suggestDealerZone() {
  if (const auto suggestion = deal::suggestedDealerZone(c_.boardNumber->text()))
    c_.dealerZone->setText(*suggestion);
}

}  // namespace diagram
