// Writing one hand, or two hands side by side, read from four pasted lines
// into the suit fields.

#include "deal/numbering.h"
#include "form/main_form.h"
#include "import/hand_parsers.h"

void MainForm::Diagram_GetHand(int Position, const thandlines& Handlines) {
  if (Position < deal::North || Position > deal::South) return;
  const import::HandReading hand = import::readHand(Position, Handlines);
  if (!hand.message.isEmpty()) platform().messages.message(hand.message);
  if (!hand.suits) return;
  for (int row = 1; row <= 4; ++row) suitField(Position, row)->setText((*hand.suits)[row - 1]);
}

void MainForm::Diagram_Get2Hands(const thandlines& Handlines) {
  const import::PairReading pair = import::readTwoHands(Handlines);
  if (!pair.message.isEmpty()) platform().messages.message(pair.message);
  for (int row = 1; row <= 4; ++row) suitField(deal::West, row)->setText(pair.west[row - 1]);
  for (int row = 1; row <= 4; ++row) suitField(deal::East, row)->setText(pair.east[row - 1]);
}
