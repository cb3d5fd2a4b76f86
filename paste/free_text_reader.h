#pragma once
// Free-text diagrams as other programs print them and web pages show them:
// every layout, suit notation and rank language of the paste reader, with
// the board, dealer and vulnerability words around each diagram.

#include <QString>

#include "paste/paste_reading.h"

namespace paste {

// The games of the diagrams in the text, in order; or the problem that stops
// the reading. The text is read with English and with Danish card letters
// (only one when its card words show which) and, without suit symbols, with
// each set of suit letters; readings that find whole deals must agree, or
// the text is refused.
PasteReading readFreeText(const QString& text);

}  // namespace paste
