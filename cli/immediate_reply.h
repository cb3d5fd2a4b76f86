#pragma once
// What the program prints and returns for a command line that starts nothing.

#include <optional>

#include <QString>

#include "cli/command_line.h"

namespace cli {

struct Reply {
  QString standardOutput;
  QString standardError;
  int exitStatus = 0;

  bool operator==(const Reply&) const = default;
};

// For Help: the usage on standard output, status 0. For Version: the version
// line on standard output, status 0. For Usage: "trumfelo: ", the mistake and
// the usage on standard error, status 2. For the modes that start something
// (Window, Script, DoubleDummy): nothing, the caller starts it.
std::optional<Reply> immediateReply(const CommandLine& line);

}  // namespace cli
