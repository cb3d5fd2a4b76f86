// A bare Qt window of the same size holding as many widgets of each kind as
// the program's main window, with no logic behind them: the yardstick for
// the program's start-up. The census comes as arguments "KIND=COUNT".

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/first_frame.h"

namespace {

QWidget* make(const QString& kind, QWidget* parent, int i) {
  const QString text = kind + u' ' + QString::number(i);
  if (kind == u"QPlainTextEdit") return new QPlainTextEdit(text, parent);
  if (kind == u"QTextEdit") return new QTextEdit(text, parent);
  if (kind == u"QLineEdit") return new QLineEdit(text, parent);
  if (kind == u"QLabel") return new QLabel(text, parent);
  if (kind == u"QPushButton") return new QPushButton(text, parent);
  if (kind == u"QGroupBox") return new QGroupBox(text, parent);
  if (kind == u"QFrame") return new QFrame(parent);
  return new QWidget(parent);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  auto* central = new QWidget(&window);
  auto* grid = new QGridLayout(central);
  window.setCentralWidget(central);

  int placed = 0;
  int menus = 0, actions = 0, tabs = 0, dialogs = 0;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    const QString kind = arg.section(u'=', 0, 0);
    const int count = arg.section(u'=', 1).toInt();
    if (kind == u"QMenu") menus = count;
    else if (kind == u"actions") actions = count;
    else if (kind == u"QTabWidget") tabs = count;
    else if (kind == u"QDialog") dialogs = count;
    else if (kind == u"QMenuBar") continue;  // the window makes its own
    else if (kind == u"QWidget")  // the central widget is one of them
      for (int k = 1; k < count; ++k, ++placed) grid->addWidget(make(kind, central, k), placed / 12, placed % 12);
    else
      for (int k = 0; k < count; ++k, ++placed) grid->addWidget(make(kind, central, k), placed / 12, placed % 12);
  }
  for (int t = 0; t < tabs; ++t) {
    // Its pages are among the plain widgets of the census.
    grid->addWidget(new QTabWidget(central), placed / 12, placed % 12);
    ++placed;
  }
  for (int m = 0; m < menus; ++m) {
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
    for (int a = m; a < actions; a += menus) menu->addAction(QStringLiteral("Punkt %1").arg(a));
  }
  for (int d = 0; d < dialogs; ++d) new QDialog(&window);

  window.resize(1095, 857 + window.menuBar()->sizeHint().height());
  startup::FirstFrame firstFrame(window);
  window.show();
  return app.exec();
}
