#pragma once
// The font of the article pane and of the diagram drawn as a picture.

#include <QFont>

namespace publish {

// "Courier New" at 10 points where installed, else DejaVu Sans Mono (which has
// the suit symbols and the box-drawing characters), else the system's
// typewriter font; always fixed pitch. Needs a running QGuiApplication.
QFont diagramFont();

}  // namespace publish
