#include "app/diagram_tab.h"

#include "form/component_names.h"

#include <QGridLayout>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/flow_layout.h"
#include "app/red_suits.h"
#include "app/widget_factory.h"

namespace qtskin {
namespace {

// The suit fields of one player's hand, spades to clubs, each behind its
// symbol label.
QWidget* buildHand(int player, QWidget* parent) {
  auto* hand = new QWidget(parent);
  auto* grid = new QGridLayout(hand);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  for (int row = 0; row < 4; ++row) {
    QLabel* symbol = makeLabel(component::SuitLabels[player][row + 1], hand);
    QFont font = symbol->font();
    font.setPointSize(12);
    symbol->setFont(font);
    if (row == 1 || row == 2) symbol->setStyleSheet(QStringLiteral("color: #d00000;"));
    QLineEdit* edit = makeEdit(component::SuitFields[player][row + 1], hand);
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
  grid->addWidget(makeMark(component::NorthMark, compass), 0, 1);
  grid->addWidget(makeMark(component::WestMark, compass), 1, 0);
  grid->addWidget(makeMark(component::EastMark, compass), 1, 2);
  grid->addWidget(makeMark(component::SouthMark, compass), 2, 1);
  return compass;
}

QWidget* buildButtonBar(QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QString::fromLatin1(component::DiagramButtonBar));
  auto* flow = new FlowLayout(bar);
  for (const char* name : {component::PasteDealButton, component::ClearInfoButton, component::RotateButton,
                           component::DealMissingButton, component::ClearDealButton})
    flow->addWidget(makeButton(name, bar));
  return bar;
}

// Date and event on one row, the pairs' names on the next.
QWidget* buildInfoBlock(QWidget* parent) {
  auto* info = new QWidget(parent);
  info->setObjectName(QString::fromLatin1(component::InfoBlock));
  auto* grid = new QGridLayout(info);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(4);
  const struct { const char* label; const char* edit; const char* button; } fields[] = {
      {component::DateLabel, component::DateField, nullptr},
      {component::EventLabel, component::EventField, nullptr},
      {component::NorthSouthLabel, component::NorthSouthField, component::SwapNorthSouthButton},
      {component::EastWestLabel, component::EastWestField, component::SwapEastWestButton},
  };
  for (int i = 0; i < 4; ++i) {
    const int row = i / 2;
    const int column = (i % 2) * 3;
    grid->addWidget(makeLabel(fields[i].label, info), row, column);
    grid->addWidget(makeEdit(fields[i].edit, info), row, column + 1);
    if (fields[i].button) {
      QPushButton* swap = makeButton(fields[i].button, info);
      // Narrow: the caption and the style's margins, no wider.
      const int margins = 2 * swap->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, swap);
      swap->setFixedWidth(qMax(36, swap->fontMetrics().horizontalAdvance(swap->text()) + margins + 8));
      grid->addWidget(swap, row, column + 2);
    }
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  grid->setColumnMinimumWidth(3, 12);
  return info;
}

// The double-dummy table and the par line, in the auction's font. The column
// beside South's hand decides their width, never their text: a long par line
// or message is shortened (the whole text in its tooltip), so the hands stay
// where they are whatever the analysis shows.
QWidget* buildDoubleDummy(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  // Each keeps the height of its fullest text (the table's five lines, one
  // par line, red suits included), shown or not.
  const QString tallest[] = {QStringLiteral("\u2665\n\u2666\n\u2660\n\u2663\nN"), QStringLiteral("\u2665\u2666\u2660\u2663")};
  int i = 0;
  for (const char* name : {component::DoubleDummyTable, component::DoubleDummyPar}) {
    QLabel* label = makeLabel(name, box);
    label->setFont(monospaceFont());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setTextFormat(Qt::PlainText);
    label->setText(tallest[i++]);  // as tall as the same lines in red
    label->setFixedHeight(label->sizeHint().height());
    label->setText(QString());
    column->addWidget(label);
  }
  // Wide enough for the table's lines ("N  13 13 13 13 13").
  box->setMinimumWidth(QFontMetrics(monospaceFont()).horizontalAdvance(QStringLiteral("N  13 13 13 13 13")));
  column->addStretch();
  return box;
}

QWidget* buildTable(QWidget* parent) {
  auto* table = new QWidget(parent);
  table->setObjectName(QString::fromLatin1(component::DealTable));
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);

  auto* board = new QWidget(table);
  auto* boardGrid = new QGridLayout(board);
  boardGrid->setContentsMargins(0, 0, 0, 0);
  boardGrid->addWidget(makeLabel(component::BoardLabel, board), 0, 0);
  QLineEdit* number = makeEdit(component::BoardField, board);
  number->setFixedWidth(70);
  boardGrid->addWidget(number, 1, 0);
  boardGrid->addWidget(makeLabel(component::DealerZoneLabel, board), 2, 0);
  QLineEdit* zone = makeEdit(component::DealerZoneField, board);
  zone->setFixedWidth(70);
  boardGrid->addWidget(zone, 3, 0);
  boardGrid->setRowStretch(4, 1);

  grid->addWidget(board, 0, 0, Qt::AlignTop | Qt::AlignLeft);
  grid->addWidget(buildHand(1, table), 0, 1, Qt::AlignCenter);  // North
  grid->addWidget(buildHand(2, table), 1, 0, Qt::AlignCenter);  // West
  grid->addWidget(buildCompass(table), 1, 1, Qt::AlignCenter);
  grid->addWidget(buildHand(3, table), 1, 2, Qt::AlignCenter);  // East
  grid->addWidget(buildHand(4, table), 2, 1, Qt::AlignCenter);  // South
  grid->addWidget(buildDoubleDummy(table), 2, 2, Qt::AlignTop);
  return table;
}

QWidget* buildHeadings(QWidget* parent) {
  auto* headings = new QWidget(parent);
  auto* row = new QHBoxLayout(headings);
  row->setContentsMargins(4, 0, 0, 0);
  row->setSpacing(0);
  for (const char* name : component::AuctionHeadings) {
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
  tab->setObjectName(QString::fromLatin1(component::DiagramTab));
  auto* column = new QVBoxLayout(tab);
  column->addWidget(buildButtonBar(tab));
  column->addWidget(buildInfoBlock(tab));
  column->addWidget(buildTable(tab));
  column->addWidget(buildHeadings(tab));

  QPlainTextEdit* auction = makeMemo(component::AuctionMemo, tab);
  auction->setFont(monospaceFont());
  auction->setTabChangesFocus(false);
  auction->setTabStopDistance(QFontMetricsF(auction->font()).horizontalAdvance(u' ') * 8);
  auction->setContextMenuPolicy(Qt::NoContextMenu);
  auction->setAcceptDrops(false);
  // Room to spare goes to the auction and its notes; at the least they show
  // a few lines each.
  const int line = QFontMetrics(auction->font()).lineSpacing();
  auction->setMinimumHeight(5 * line + 12);
  column->addWidget(auction, 3);
  QPlainTextEdit* notes = makeMemo(component::NotesMemo, tab);
  notes->setMinimumHeight(3 * QFontMetrics(notes->font()).lineSpacing() + 12);
  column->addWidget(notes, 2);

  // Keyboard focus: North spades to South clubs, board, dealer, auction, notes.
  QWidget* previous = nullptr;
  QStringList order;
  for (int player = 1; player <= 4; ++player)
    for (int row = 1; row <= 4; ++row) order << QString::fromLatin1(component::SuitFields[player][row]);
  for (const char* name : {component::BoardField, component::DealerZoneField, component::AuctionMemo,
                           component::NotesMemo})
    order << QString::fromLatin1(name);
  for (const QString& name : order) {
    QWidget* widget = tab->findChild<QWidget*>(name);
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
  return tab;
}

}  // namespace qtskin
