// The program's start-up, as its main() does it, until the main window's
// first frame is painted: the same application object, window, size and
// placement, then "frame NS" on standard output and the census of widgets.

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/main_window.h"
#include "bench/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trumfelo"));
  qtskin::MainWindow window;
  window.resize(1095, 857 + window.menuBar()->sizeHint().height());
  if (QScreen* screen = window.screen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
  startup::FirstFrame firstFrame(window);
  window.show();
  return app.exec();
}
