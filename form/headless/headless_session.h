#pragma once
// The main window on in-memory controls: what `trumfelo script` runs and what
// tests of the form drive. Everything a user would see goes to the output.

#include <QStringList>

#include "form/headless/headless_controls.h"
#include "form/headless/headless_platform.h"
#include "form/main_form.h"

namespace form {

class HeadlessSession {
 public:
  // Output lines go to output; with none given they are collected in lines().
  explicit HeadlessSession(HeadlessPlatform::Output output = {});

  HeadlessControlSet controls;
  HeadlessPlatform platform;
  MainForm form;

  // The collected output (only when no output function was given).
  QStringList& lines() { return lines_; }
  HeadlessText& text(const QString& name) { return *controls.headlessText(name); }
  // The same, and the other controls a driver clicks, by component name
  // (component_names.h).
  HeadlessText& text(const char* name) { return text(QString::fromLatin1(name)); }
  ui::Button& button(const char* name) { return *controls.button(QString::fromLatin1(name)); }
  ui::Panel& panel(const char* name) { return *controls.panel(QString::fromLatin1(name)); }

 private:
  QStringList lines_;
};

}  // namespace form
