#pragma once
// The worked example of the text diagram, shared by the renderer's tests and
// the article pane's: the deal (East void in diamonds) and the fields around it.

#include "article/text_diagram.h"
#include "deal/deal_table.h"

namespace article_example {

using namespace Qt::StringLiterals;

inline const QString ExampleDeal =
    u"N:EK5.D32.T987.643 V:DB98.E7.K654.ET2 \u00d8:T76.KBT98..DB985 S:432.654.EDB32.K7"_s;

// A deal from its canonical text; the test fails loudly on a malformed one.
inline deal::DealTable dealFrom(const QString& text) { return deal::DealTable::fromText(text).value(); }

// The renderer's inputs of the worked example for the given deal: board 12,
// V/NS, date, event, both pairs' names and a one-line auction, no notes.
inline article::DiagramInput exampleInput(const deal::DealTable& table) {
  article::DiagramInput in;
  in.deal = table;
  in.board = u"12"_s;
  in.dealerZone = u"V/NS"_s;
  in.date = u"5. maj 2023"_s;
  in.event = u"Klubaften"_s;
  in.namesNS = u"Berg - Dahl"_s;
  in.namesEW = u"Holm - Krog"_s;
  in.auction = u"1\u2666      pas     1\u2660      pas"_s;
  return in;
}

}  // namespace article_example
