// Start-up: `trumfelo` opens the window; `trumfelo script FILE` runs a script headless.

#include <QCoreApplication>

#include "form/script/script_runner.h"

int main(int argc, char** argv) {
  if (argc == 3 && QByteArray(argv[1]) == "script") {
    QCoreApplication app(argc, argv);
    return script::runScriptFile(QString::fromLocal8Bit(argv[2]));
  }
  return 1;
}
