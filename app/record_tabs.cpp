#include "app/record_tabs.h"

#include "form/component_names.h"

#include <QGridLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/widget_factory.h"

namespace qtskin {

QWidget* buildPbnTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QString::fromLatin1(component::PbnTab));
  auto* column = new QVBoxLayout(tab);
  auto* bar = new QWidget(tab);
  auto* buttons = new QGridLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(makeButton(component::PbnOpenButton, bar), 0, 0);
  buttons->addWidget(makeButton(component::PbnPasteButton, bar), 0, 1);
  buttons->addWidget(makeButton(component::PbnAnalyseButton, bar), 0, 2);
  buttons->addWidget(makeButton(component::PbnCopyButton, bar), 1, 0);
  buttons->addWidget(makeButton(component::PbnAppendButton, bar), 1, 1);
  buttons->addWidget(makeButton(component::PbnSaveAllButton, bar), 1, 2);
  buttons->setColumnStretch(3, 1);
  column->addWidget(bar);
  auto* boards = new QListWidget(tab);
  boards->setObjectName(QString::fromLatin1(component::PbnGames));
  boards->setFont(monospaceFont());
  boards->setUniformItemSizes(true);
  column->addWidget(boards, 1);
  return tab;
}

QWidget* buildHtmlTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QString::fromLatin1(component::HtmlTab));
  auto* column = new QVBoxLayout(tab);
  auto* preview = new QTextBrowser(tab);
  preview->setObjectName(QString::fromLatin1(component::HtmlPreview));
  preview->setOpenLinks(false);
  preview->setFont(monospaceFont());
  column->addWidget(preview);
  return tab;
}

}  // namespace qtskin
