#include "app/side_tabs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/widget_factory.h"
#include "form/control_table.h"

namespace qtskin {

QWidget* buildArticleTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QStringLiteral("TabSheet9"));
  auto* column = new QVBoxLayout(tab);

  auto* bar = new QWidget(tab);
  bar->setObjectName(QStringLiteral("Panel4"));
  auto* buttons = new QGridLayout(bar);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(makeButton("Button11", bar), 0, 0);
  buttons->addWidget(makeButton("Button13", bar), 0, 1);
  buttons->addWidget(makeButton("Button14", bar), 1, 0);
  buttons->addWidget(makeButton("Button12", bar), 1, 1);
  buttons->addWidget(makeButton("ImageCopy", bar), 0, 2);
  buttons->addWidget(makeButton("ImageSave", bar), 1, 2);
  buttons->setColumnStretch(3, 1);
  column->addWidget(bar);

  QLineEdit* fileName = makeEdit("Edit1", tab);
  fileName->setReadOnly(true);
  column->addWidget(fileName);

  QPlainTextEdit* article = makeMemo("Memo2", tab);
  article->setFont(monospaceFont());
  article->setTabChangesFocus(false);
  article->setLineWrapMode(QPlainTextEdit::NoWrap);
  article->setTabStopDistance(QFontMetricsF(article->font()).horizontalAdvance(u' ') * 8);
  article->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  column->addWidget(article, 1);

  QPlainTextEdit* trace = makeMemo("Memo3", tab);
  trace->setVisible(!form::findControl("Memo3")->hidden);
  column->addWidget(trace);
  return tab;
}

static QGroupBox* groupWithMemo(const char* group, const char* memo, QWidget* parent) {
  auto* box = new QGroupBox(tableText(group), parent);
  box->setObjectName(QString::fromLatin1(group));
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(makeMemo(memo, box));
  return box;
}

QWidget* buildDealerTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QStringLiteral("TabSheet7"));
  auto* grid = new QGridLayout(tab);

  QGroupBox* hand1 = groupWithMemo("GroupBox4", "Memo1", tab);
  hand1->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setFont(monospaceFont());
  grid->addWidget(hand1, 0, 0);
  grid->addWidget(groupWithMemo("GroupBox1", "Memo6", tab), 0, 1);
  grid->addWidget(groupWithMemo("GroupBox2", "Memo5", tab), 1, 0);
  grid->addWidget(groupWithMemo("GroupBox3", "Memo4", tab), 1, 1);

  auto* commands = new QWidget(tab);
  auto* row = new QHBoxLayout(commands);
  row->setContentsMargins(0, 0, 0, 0);
  QLineEdit* count = makeEdit("Edit3", commands);
  count->setFixedWidth(60);
  row->addWidget(count);
  row->addWidget(makeButton("Button5", commands));
  row->addWidget(makeButton("Button1", commands));
  QLineEdit* unused = makeEdit("Edit2", commands);
  unused->setFixedWidth(80);
  row->addWidget(unused);
  row->addStretch();
  grid->addWidget(commands, 2, 0, 1, 2);

  QPlainTextEdit* listing = makeMemo("Memo10", tab);
  listing->setFont(monospaceFont());
  grid->addWidget(listing, 3, 0, 1, 2);
  grid->setRowStretch(3, 1);

  QPlainTextEdit* side = makeMemo("Memo7", tab);
  side->setFont(monospaceFont());
  side->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  side->setFixedWidth(300);
  grid->addWidget(side, 0, 2, 4, 1);
  return tab;
}

}  // namespace qtskin
