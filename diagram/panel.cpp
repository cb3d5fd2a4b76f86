// The diagram panel: moving the deal between the table and the sixteen suit
// fields, and the two clearing commands.

#include <array>

#include "deal/card_codec.h"
#include "deal/numbering.h"
#include "diagram/panel_messages.h"
#include "form/main_form.h"

void MainForm::UDealarray_Clear() { UDealarray.clear(); }

void MainForm::Diagram_DealClear() {
  U_EditOnChangeOff = true;
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row) suitField(player, row)->setText(QString());
  Edit37->setText(QString());
  Edit38->setText(QString());
  U_EditOnChangeOff = false;
}

void MainForm::Diagram_InfoClear() {
  Edit33->setText(QString());
  Edit34->setText(QString());
  Edit35->setText(QString());
  Edit36->setText(QString());
}

void MainForm::UDealarray_ToDiagram() {
  U_EditOnChangeOff = true;
  const QString board = Edit37->text();
  const QString dealerZone = Edit38->text();
  Diagram_DealClear();
  Edit37->setText(board);
  Edit38->setText(dealerZone);

  // texts[player][suit], built by putting each higher card in front.
  std::array<std::array<QString, 5>, 5> texts;
  for (int suit = deal::Clubs; suit <= deal::Spades; ++suit)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank) {
      const int player = UDealarray.holder(suit, rank);
      if (player != deal::Nobody) texts[player][suit].prepend(IntToCard(rank));
    }
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row)
      suitField(player, row)->setText(texts[player][deal::suitOfRow(row)]);
  U_EditOnChangeOff = false;
}

void MainForm::Diagram_DealToUDealarray() {
  UDealarray_Clear();
  Memo3->setText(QString());
  std::array<int, 5> suitCount{};
  std::array<int, 5> playerCount{};
  // One message per card, however often it repeats: a pasted line of
  // thousands of repeated letters must not become thousands of message boxes.
  std::array<std::array<bool, 15>, 5> reported{};
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row) {
      const int suit = deal::suitOfRow(row);
      const QString text = suitField(player, row)->text();
      for (QChar c : text) {
        const int rank = CardToInt(c);
        if (rank == 0) continue;
        if (UDealarray.holder(suit, rank) == deal::Nobody) {
          UDealarray.setHolder(suit, rank, player);
          ++suitCount[suit];
          ++playerCount[player];
        } else {
          UDealarray.setHolder(suit, rank, deal::Nobody);
          --suitCount[suit];
          --playerCount[player];
          if (!reported[suit][rank]) platform().messages.message(diagram::duplicateCardMessage(suit, c));
          reported[suit][rank] = true;
        }
      }
    }
  bool overThirteen = false;
  for (int i = 1; i <= 4; ++i)
    if (suitCount[i] > 13 || playerCount[i] > 13) overThirteen = true;
  if (overThirteen) platform().messages.message(QString::fromUtf16(diagram::OverThirteenMessage));
  UDealarray_ToDiagram();
}

void MainForm::Button7Click() { Diagram_InfoClear(); }

void MainForm::Button9Click() {
  UDealarray_Clear();
  Memo8->setText(QString());
  Memo9->setText(QString());
  Diagram_DealClear();
}
