#pragma once
// `trumfelo script`: runs a script of commands on the headless main window.

#include <functional>

#include <QString>

namespace script {

using Sink = std::function<void(const QString& line)>;

// Runs every line of source. Output lines go to out, a fault to err as
// "script:LINE: reason". Returns the exit status: 0, or 2 after a fault.
int runScript(const QString& source, const Sink& out, const Sink& err);

// Reads the file (or standard input for "-") as UTF-8 and runs it, printing
// to standard output and standard error.
int runScriptFile(const QString& path);

}  // namespace script
