#pragma once
// The "PBN" tab (a file of hand records) and the "HTML" tab (the article as
// it will be published).

#include <QWidget>

namespace qtskin {

QWidget* buildPbnTab(QWidget* parent);
QWidget* buildHtmlTab(QWidget* parent);

}  // namespace qtskin
