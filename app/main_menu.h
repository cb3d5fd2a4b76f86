#pragma once
#include <QMenuBar>

namespace qtskin {
// The main menu, item by item from the control table, each QAction named by
// its component name and ticked as the table says.
void buildMainMenu(QMenuBar* bar);
}  // namespace qtskin
