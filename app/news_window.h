#pragma once
#include <QDialog>

namespace qtskin {
// Form2: the news window, a fixed-size dialog with one yellow memo.
QDialog* buildNewsWindow(QWidget* owner);
}  // namespace qtskin
