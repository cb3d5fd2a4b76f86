#include "app/diagram_tab.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/widget_factory.h"

namespace qtskin {
namespace {

// The suit fields of one hand, spades to clubs, each behind its symbol label.
// Fields Edit<first>..Edit<first+3>, labels Label<first-12>..
QWidget* buildHand(int firstField, QWidget* parent) {
  auto* hand = new QWidget(parent);
  auto* grid = new QGridLayout(hand);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  for (int row = 0; row < 4; ++row) {
    const QByteArray field = "Edit" + QByteArray::number(firstField + row);
    const QByteArray label = "Label" + QByteArray::number(firstField - 12 + row);
    QLabel* symbol = makeLabel(label.constData(), hand);
    QFont font = symbol->font();
    font.setPointSize(12);
    symbol->setFont(font);
    if (row == 1 || row == 2) symbol->setStyleSheet(QStringLiteral("color: #d00000;"));
    QLineEdit* edit = makeEdit(field.constData(), hand);
    edit->setFixedWidth(120);
    grid->addWidget(symbol, row, 0);
    grid->addWidget(edit, row, 1);
  }
  return hand;
}

// The four direction marks as a compass.
QWidget* buildCompass(QWidget* parent) {
  auto* compass = new QWidget(parent);
  auto* grid = new QGridLayout(compass);
  grid->setSpacing(4);
  grid->addWidget(makeMark("Panel7", compass), 0, 1);
  grid->addWidget(makeMark("Panel5", compass), 1, 0);
  grid->addWidget(makeMark("Panel8", compass), 1, 2);
  grid->addWidget(makeMark("Panel6", compass), 2, 1);
  return compass;
}

QWidget* buildButtonBar(QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QStringLiteral("Panel2"));
  auto* grid = new QGridLayout(bar);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(makeButton("Button16", bar), 0, 0);
  grid->addWidget(makeButton("Button7", bar), 0, 1);
  grid->addWidget(makeButton("Button8", bar), 0, 2);
  grid->addWidget(makeButton("Button10", bar), 1, 0);
  grid->addWidget(makeButton("Button9", bar), 1, 1);
  return bar;
}

QWidget* buildInfoBlock(QWidget* parent) {
  auto* info = new QWidget(parent);
  info->setObjectName(QStringLiteral("Panel3"));
  auto* grid = new QGridLayout(info);
  grid->setContentsMargins(0, 0, 0, 0);
  const struct { const char* label; const char* edit; const char* button; } rows[] = {
      {"Label40", "Edit33", nullptr},
      {"Label41", "Edit34", nullptr},
      {"Label42", "Edit35", "Button6"},
      {"Label43", "Edit36", "Button4"},
  };
  for (int r = 0; r < 4; ++r) {
    grid->addWidget(makeLabel(rows[r].label, info), r, 0);
    grid->addWidget(makeEdit(rows[r].edit, info), r, 1);
    if (rows[r].button) {
      QPushButton* swap = makeButton(rows[r].button, info);
      swap->setFixedWidth(36);
      grid->addWidget(swap, r, 2);
    }
  }
  return info;
}

// The double-dummy table and the par line, in the auction's font.
QWidget* buildDoubleDummy(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  for (const char* name : {"DdTable", "DdPar"}) {
    QLabel* label = makeLabel(name, box);
    label->setFont(monospaceFont());
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(label);
  }
  column->addStretch();
  return box;
}

QWidget* buildTable(QWidget* parent) {
  auto* table = new QWidget(parent);
  table->setObjectName(QStringLiteral("Panel1"));
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);

  auto* board = new QWidget(table);
  auto* boardGrid = new QGridLayout(board);
  boardGrid->setContentsMargins(0, 0, 0, 0);
  boardGrid->addWidget(makeLabel("Label21", board), 0, 0);
  QLineEdit* number = makeEdit("Edit37", board);
  number->setFixedWidth(70);
  boardGrid->addWidget(number, 1, 0);
  boardGrid->addWidget(makeLabel("Label22", board), 2, 0);
  QLineEdit* zone = makeEdit("Edit38", board);
  zone->setFixedWidth(70);
  boardGrid->addWidget(zone, 3, 0);
  boardGrid->setRowStretch(4, 1);

  grid->addWidget(board, 0, 0, Qt::AlignTop | Qt::AlignLeft);
  grid->addWidget(buildHand(17, table), 0, 1, Qt::AlignCenter);  // North
  grid->addWidget(buildHand(21, table), 1, 0, Qt::AlignCenter);  // West
  grid->addWidget(buildCompass(table), 1, 1, Qt::AlignCenter);
  grid->addWidget(buildHand(25, table), 1, 2, Qt::AlignCenter);  // East
  grid->addWidget(buildHand(29, table), 2, 1, Qt::AlignCenter);  // South
  grid->addWidget(buildDoubleDummy(table), 2, 2, Qt::AlignTop | Qt::AlignLeft);
  return table;
}

QWidget* buildHeadings(QWidget* parent) {
  auto* headings = new QWidget(parent);
  auto* row = new QHBoxLayout(headings);
  row->setContentsMargins(4, 0, 0, 0);
  row->setSpacing(0);
  for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
    QLabel* heading = makeLabel(name, headings);
    // One auction column: eight characters of the auction's font.
    heading->setFixedWidth(qRound(QFontMetricsF(monospaceFont()).horizontalAdvance(u' ') * 8));
    row->addWidget(heading);
  }
  row->addStretch();
  return headings;
}

}  // namespace

QWidget* buildDiagramTab(QWidget* parent) {
  auto* tab = new QWidget(parent);
  tab->setObjectName(QStringLiteral("TabSheet12"));
  auto* column = new QVBoxLayout(tab);
  column->addWidget(buildButtonBar(tab));
  column->addWidget(buildInfoBlock(tab));
  column->addWidget(buildTable(tab));
  column->addWidget(buildHeadings(tab));

  QPlainTextEdit* auction = makeMemo("Memo8", tab);
  auction->setFont(monospaceFont());
  auction->setTabChangesFocus(false);
  auction->setTabStopDistance(QFontMetricsF(auction->font()).horizontalAdvance(u' ') * 8);
  auction->setContextMenuPolicy(Qt::NoContextMenu);
  auction->setAcceptDrops(false);
  column->addWidget(auction, 3);
  QPlainTextEdit* notes = makeMemo("Memo9", tab);
  column->addWidget(notes, 2);

  // Keyboard focus: North spades to South clubs, board, dealer, auction, notes.
  QWidget* previous = nullptr;
  QStringList order;
  for (int field = 17; field <= 38; ++field) order << QStringLiteral("Edit%1").arg(field);
  order.removeAll(QStringLiteral("Edit33"));
  order.removeAll(QStringLiteral("Edit34"));
  order.removeAll(QStringLiteral("Edit35"));
  order.removeAll(QStringLiteral("Edit36"));
  order << QStringLiteral("Memo8") << QStringLiteral("Memo9");
  for (const QString& name : order) {
    QWidget* widget = tab->findChild<QWidget*>(name);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return tab;
}

}  // namespace qtskin
