#pragma once
#include <QWidget>

namespace qtskin {
// "Tekst": the article pane (button bar, file-name line, article, hidden trace memo).
QWidget* buildArticleTab(QWidget* parent);
// "Dealer*": the constraint input, the listing memo and the two commands.
QWidget* buildDealerTab(QWidget* parent);
}  // namespace qtskin
