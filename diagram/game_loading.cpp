// Loading a whole game (from a hand record or a pasted text) into the panel.

#include "deal/numbering.h"
#include "diagram/diagram_panel.h"

namespace diagram {

void DiagramPanel::showGame(const deal::GameContents& game) {
  forgetDeal();
  emptyDealFields();
  {
    SilencedCardEntry silence(*this);
    for (int player = deal::North; player <= deal::South; ++player)
      for (int row = 1; row <= 4; ++row)
        setSuitText(player, row, game.deal.suitText(player, deal::suitOfRow(row)));
    setBoardNumber(game.board);
    setDealerZone(game.dealerZone);
  }
  c_.date->setText(game.date);
  c_.event->setText(game.event);
  c_.northSouthNames->setText(game.northSouth);
  c_.eastWestNames->setText(game.eastWest);
  auction_.setAuction(game.auction);
  auction_.setNotes(game.notes);
  readDealFromFields();
}

}  // namespace diagram
