// Start-up: `trumfelo` opens the main window; `trumfelo script FILE` (or `-`
// for standard input) runs the same window logic headless.

#include <cstdio>

#include <QApplication>

#include "app/main_window.h"
#include "form/script/script_runner.h"

int main(int argc, char** argv) {
  if (argc >= 2 && QByteArray(argv[1]) == "script") {
    if (argc != 3) {
      std::fprintf(stderr, "usage: trumfelo script FILE|-\n");
      return 2;
    }
    QCoreApplication app(argc, argv);
    return script::runScriptFile(QString::fromLocal8Bit(argv[2]));
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: trumfelo [script FILE|-]\n");
    return 2;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trumfelo"));
  qtskin::MainWindow window;
  window.placeOnScreen();
  window.show();
  return app.exec();
}
