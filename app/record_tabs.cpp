#include "app/record_tabs.h"

#include <QGridLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/widget_factory.h"

namespace qtskin {

QWidget* buildPbnTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QStringLiteral("TabSheet10"));
  auto* column = new QVBoxLayout(tab);
  auto* bar = new QWidget(tab);
  auto* buttons = new QGridLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(makeButton("PbnOpen", bar), 0, 0);
  buttons->addWidget(makeButton("PbnPaste", bar), 0, 1);
  buttons->addWidget(makeButton("PbnAnalyse", bar), 0, 2);
  buttons->addWidget(makeButton("PbnCopy", bar), 1, 0);
  buttons->addWidget(makeButton("PbnAppend", bar), 1, 1);
  buttons->addWidget(makeButton("PbnSaveAll", bar), 1, 2);
  buttons->setColumnStretch(3, 1);
  column->addWidget(bar);
  auto* boards = new QListWidget(tab);
  boards->setObjectName(QStringLiteral("PbnBoards"));
  boards->setFont(monospaceFont());
  boards->setUniformItemSizes(true);
  column->addWidget(boards, 1);
  return tab;
}

QWidget* buildHtmlTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QStringLiteral("TabSheet11"));
  auto* column = new QVBoxLayout(tab);
  auto* preview = new QTextBrowser(tab);
  preview->setObjectName(QStringLiteral("HtmlPreview"));
  preview->setOpenLinks(false);
  preview->setFont(monospaceFont());
  column->addWidget(preview);
  return tab;
}

}  // namespace qtskin
