#pragma once
// Form1: the main window. Builds the layout, binds the form's logic to the
// widgets and forwards the close request to it. Remembers where it was left:
// its place and size, the tab shown on each side and the split between them.

#include <memory>

#include <QMainWindow>

#include "app/qt_controls.h"
#include "app/qt_platform.h"
#include "form/main_form.h"

class QSplitter;
class QTabWidget;

namespace qtskin {

class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;
  MainForm& form() { return *form_; }
  ui::ControlSet& controls() { return *controls_; }
  // Opens a file named on the command line.
  void openAtStart(const QString& path) { form_->openFile(path); }
  // Places the window inside its screen's available area: where it was left
  // (with the tabs and split as they were), or centred the first time.
  void placeOnScreen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // A file dropped anywhere on the window opens as on the command line, the
  // text fields included (they take dropped text, not files).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildLayout();
  // The frame the window manager adds, or an estimate before it is known.
  QMargins frameMargins() const;
  // Keeps the frame inside the available area once the real frame is known.
  void keepFrameOnScreen();
  void saveLayout() const;

  QDialog* newsWindow_ = nullptr;
  QSplitter* split_ = nullptr;
  QList<QTabWidget*> pageControls_;
  std::unique_ptr<QtControlSet> controls_;
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<MainForm> form_;
};

}  // namespace qtskin
