#pragma once
// LIN, the text of online play and vugraph: "key|value|" pairs. One hand
// record, several records one after another, or a whole file of boards each
// started by "qx|".

#include <QString>

#include "paste/paste_reading.h"

namespace paste {

// Whether the text holds a LIN deal: an "md|" key at the start of the text or
// after a "|" or a blank.
bool looksLikeLin(const QString& text);

// The games of a LIN text in order, one for each "md|" record; or the first
// problem found (hands that cannot be read or are no whole deal, a call that
// is no call) and no games.
PasteReading readLin(const QString& text);

}  // namespace paste
