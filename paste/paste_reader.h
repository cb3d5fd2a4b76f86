#pragma once
// The "paste anything" reader: the deals people copy, in whatever form they
// come, turned into whole games or refused with one message. PBN is read by
// the PBN reader before this one is asked; looksLikePbn tells when.

#include <QString>

#include "paste/paste_reading.h"

namespace paste {

// The games of a pasted text: handviewer links, LIN (one hand record or a
// whole file of boards), or free-text diagrams, tried in that order. Either
// whole, consistent games in text order, or no games and the problem.
PasteReading readPastedText(const QString& text);

// Whether the text is PBN: a line starting with a Deal or Board tag
// ("[Deal \"", "[Board \"").
bool looksLikePbn(const QString& text);

}  // namespace paste
