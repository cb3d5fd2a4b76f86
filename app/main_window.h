#pragma once
// Form1: the main window. Builds the layout, binds the form's logic to the
// widgets and forwards the close request to it.

#include <memory>

#include <QMainWindow>

#include "app/qt_controls.h"
#include "app/qt_platform.h"
#include "form/main_form.h"

namespace qtskin {

class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;
  MainForm& form() { return *form_; }
  // Opens a file named on the command line.
  void openAtStart(const QString& path) { form_->openFile(path); }
  // Sizes the client area below the menu bar to 1095 x 857 and centres the
  // window on its screen.
  void placeOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildLayout();

  QDialog* newsWindow_ = nullptr;
  std::unique_ptr<QtControlSet> controls_;
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<MainForm> form_;
};

}  // namespace qtskin
