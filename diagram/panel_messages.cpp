#include "diagram/panel_messages.h"

#include "deal/numbering.h"

namespace diagram {

const char16_t* const OverThirteenMessage =
    u"Beklager. Der er en fejl i fordelingen som Divurod Idevudozid ikke kan finde ud af at "
    u"rette. Ret den selv";

QString duplicateCardMessage(int suit, QChar card) {
  return QStringLiteral("Dobbeltkort! ") + deal::suitSymbol(suit) + card +
         QStringLiteral(" findes 2 steder i diagrammet. Tovane har fjernet begge");
}

}  // namespace diagram
