#pragma once
// Handviewer links: "…/handviewer.html?" with the deal either as URL-encoded
// LIN ("lin=") or as parameters n, e, s, w (hands), d (dealer),
// v (vulnerability), b (board), a (auction), nn, en, sn, wn (names).

#include <QString>

#include "paste/paste_reading.h"

namespace paste {

// Whether the text holds a handviewer link.
bool looksLikeHandviewer(const QString& text);

// The games of every handviewer link in the text, in order; or the first
// problem found and no games.
PasteReading readHandviewerLinks(const QString& text);

}  // namespace paste
