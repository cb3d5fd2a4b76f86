// The commands that change the deal as a whole: marks, swaps, rotation and
// the random dealer.

#include <array>

#include "deal/numbering.h"
#include "diagram/command_messages.h"
#include "diagram/deal_moves.h"
#include "diagram/pair_names.h"
#include "form/main_form.h"

using form::PanelColor;

void MainForm::Panel5Click() { Diagram_DirectionChangeColor(*Panel5); }
void MainForm::Panel6Click() { Diagram_DirectionChangeColor(*Panel6); }
void MainForm::Panel7Click() { Diagram_DirectionChangeColor(*Panel7); }
void MainForm::Panel8Click() { Diagram_DirectionChangeColor(*Panel8); }

void MainForm::Diagram_DirectionChangeColor(form::Panel& panel) {
  panel.setColor(panel.color() == PanelColor::Window ? PanelColor::Yellow : PanelColor::Window);
}

void MainForm::Bytgulmarkeredehnder1Click() {
  // The marks by player number: North, West, East, South.
  const std::array<form::Panel*, 5> marks = {nullptr, Panel7, Panel5, Panel8, Panel6};
  std::array<int, 2> marked{};
  int count = 0;
  for (int player = deal::North; player <= deal::South; ++player)
    if (marks[player]->color() == PanelColor::Yellow) {
      if (count < 2) marked[count] = player;
      ++count;
    }
  if (count != 2) {
    platform().messages.message(QString::fromUtf16(diagram::SwapNeedsTwoMarksMessage));
    return;
  }
  diagram::swapHands(UDealarray, marked[0], marked[1]);
  UDealarray_ToDiagram();
}

void MainForm::Button6Click() { Edit35->setText(diagram::SwapPlayers(Edit35->text())); }
void MainForm::Button4Click() { Edit36->setText(diagram::SwapPlayers(Edit36->text())); }
void MainForm::Button8Click() { Diagram_Rotate(); }
void MainForm::Button10Click() { UDealarray_DealAllMissing(); }

void MainForm::Diagram_Rotate() {
  // The marks turn with the hands.
  const PanelColor north = Panel7->color();
  Panel7->setColor(Panel5->color());
  Panel5->setColor(Panel6->color());
  Panel6->setColor(Panel8->color());
  Panel8->setColor(north == PanelColor::Yellow ? PanelColor::Yellow : PanelColor::Window);

  diagram::rotateDeal(UDealarray);
  UDealarray_ToDiagram();

  const diagram::PairNames names =
      diagram::rotatedPairNames({Edit35->text(), Edit36->text()});
  if (!Edit35->text().isEmpty()) Edit35->setText(names.northSouth);
  if (!Edit36->text().isEmpty()) Edit36->setText(names.eastWest);

  const QString dealerZone = Edit38->text();
  if (dealerZone.isEmpty()) return;
  Edit38->setText(diagram::rotatedDealerZone(dealerZone));
}

void MainForm::UDealarray_DealAllMissing() {
  Diagram_DealToUDealarray();
  Memo3->setText(QString());
  diagram::dealAllMissing(UDealarray, random_);
  UDealarray_ToDiagram();
}
