#pragma once
// The messages of the diagram panel's read-back.

#include <QString>

namespace diagram {

// "Dobbeltkort! ♠E findes 2 steder i diagrammet. Tovane har fjernet begge"
QString duplicateCardMessage(int suit, QChar card);

extern const char16_t* const OverThirteenMessage;

}  // namespace diagram
