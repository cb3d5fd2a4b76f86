#pragma once
// The article as an HTML fragment for publishing.

#include <QString>

namespace article {

// Converts the article line by line: a line of exactly "<pre>" or "</pre>"
// opens or closes a preformatted block and is written as it stands; every
// other line is copied with ♦ and ♥ wrapped in a red span, and outside a
// block gets "<br>" at its end. Every output line is followed by CR LF.
QString articleToHtml(const QString& article);

}  // namespace article
