#pragma once
#include <QWidget>

namespace qtskin {
// The "Diagram" tab: button bar, information block, the bridge table with the
// sixteen suit fields around the compass of direction marks, the auction
// headings, the auction and its notes.
QWidget* buildDiagramTab(QWidget* parent);
}  // namespace qtskin
