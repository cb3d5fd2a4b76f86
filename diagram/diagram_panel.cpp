// Moving the deal between the table and the sixteen suit fields, and the two
// clearing commands.

#include "diagram/diagram_panel.h"

#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "diagram/panel_messages.h"

namespace diagram {

DiagramPanel::DiagramPanel(const PanelControls& controls, AuctionEditor& auction,
                           ui::MessageSink& messages)
    : c_(controls), auction_(auction), messages_(messages), random_(std::random_device{}()) {}

deal::DiagramSnapshot DiagramPanel::snapshot() const {
  deal::DiagramSnapshot s;
  s.game.deal = deal_;
  s.game.board = c_.boardNumber->text();
  s.game.dealerZone = c_.dealerZone->text();
  s.game.date = c_.date->text();
  s.game.event = c_.event->text();
  s.game.northSouth = c_.northSouthNames->text();
  s.game.eastWest = c_.eastWestNames->text();
  s.game.auction = auction_.auctionText();
  s.game.notes = auction_.notesText();
  for (int player = deal::North; player <= deal::South; ++player)
    s.marked[player] = c_.marks[player]->color() == ui::PanelColor::Yellow;
  return s;
}

void DiagramPanel::emptyDealFields() {
  cardEntrySilenced_ = true;
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row) suitField(player, row).setText(QString());
  c_.boardNumber->setText(QString());
  c_.dealerZone->setText(QString());
  cardEntrySilenced_ = false;
}

void DiagramPanel::clearInfo() {
  c_.date->setText(QString());
  c_.event->setText(QString());
  c_.northSouthNames->setText(QString());
  c_.eastWestNames->setText(QString());
}

void DiagramPanel::clearDeal() {
  forgetDeal();
  auction_.clear();
  emptyDealFields();
}

void DiagramPanel::setSuitText(int player, int row, const QString& text) {
  suitField(player, row).setText(text);
}

void DiagramPanel::setBoardNumber(const QString& text) { c_.boardNumber->setText(text); }

void DiagramPanel::setDealerZone(const QString& text) { c_.dealerZone->setText(text); }

void DiagramPanel::showDeal(const deal::DealTable& deal) {
  deal_ = deal;
  redrawDeal();
}

void DiagramPanel::redrawDeal() {
  cardEntrySilenced_ = true;
  const QString board = c_.boardNumber->text();
  const QString dealerZone = c_.dealerZone->text();
  emptyDealFields();
  c_.boardNumber->setText(board);
  c_.dealerZone->setText(dealerZone);

  // texts[player][suit], built by putting each higher card in front.
  std::array<std::array<QString, 5>, 5> texts;
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank) {
      const int player = deal_.holder(suit, rank);
      if (player != deal::Nobody) texts[player][suit].prepend(IntToCard(rank));
    }
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row)
      suitField(player, row).setText(texts[player][deal::suitOfRow(row)]);
  cardEntrySilenced_ = false;
}

void DiagramPanel::readDealFromFields() {
  forgetDeal();
  c_.importTrace->setText(QString());
  std::array<int, 5> suitCount{};
  std::array<int, 5> playerCount{};
  // One message per card, however often it repeats: a pasted line of
  // thousands of repeated letters must not become thousands of message boxes.
  std::array<std::array<bool, 15>, 5> reported{};
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row) {
      const int suit = deal::suitOfRow(row);
      const QString text = suitField(player, row).text();
      for (QChar c : text) {
        const int rank = CardToInt(c);
        if (rank == 0) continue;
        if (deal_.holder(suit, rank) == deal::Nobody) {
          deal_.setHolder(suit, rank, player);
          ++suitCount[suit];
          ++playerCount[player];
        } else {
          deal_.setHolder(suit, rank, deal::Nobody);
          --suitCount[suit];
          --playerCount[player];
          if (!reported[suit][rank]) messages_.message(duplicateCardMessage(suit, c));
          reported[suit][rank] = true;
        }
      }
    }
  bool overThirteen = false;
  for (int i = 1; i <= 4; ++i)
    if (suitCount[i] > 13 || playerCount[i] > 13) overThirteen = true;
  if (overThirteen) messages_.message(QString::fromUtf16(OverThirteenMessage));
  redrawDeal();
}

}  // namespace diagram
