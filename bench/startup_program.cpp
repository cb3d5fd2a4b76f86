// The program's start-up, as its main() does it, until the main window's
// first frame is painted: the same application object, window, size and
// placement, then "frame NS" on standard output and the census of widgets.

#include <QApplication>

#include "app/danish.h"
#include "app/main_window.h"
#include "bench/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qtskin::installQtDanish();
  QApplication::setOrganizationName(QStringLiteral("Trumfelo"));
  QApplication::setApplicationName(QStringLiteral("Trumfelo"));
  QGuiApplication::setDesktopFileName(QStringLiteral("trumfelo"));
  qtskin::MainWindow window;
  window.placeOnScreen();
  startup::FirstFrame firstFrame(window);
  window.show();
  return app.exec();
}
