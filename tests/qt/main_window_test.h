#pragma once
// What the Qt checks of the main window share: the window, its widgets found
// by object name, and settings kept in a folder of the run only, so that no
// check sees what another left behind.

#include <memory>

#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"

class MainWindowTest : public QObject {
 protected:
  // From initTestCase: every setting of the run goes to a folder of its own.
  void keepSettingsApart() {
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
  }

  // A new main window, shown; placed on its screen as the program places it
  // when placed is set.
  void openWindow(bool placed) {
    window_ = std::make_unique<qtskin::MainWindow>();
    if (placed) window_->placeOnScreen();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Closes the window and forgets what it remembered.
  void closeWindow() {
    window_.reset();
    QSettings().clear();
  }

  template <typename T>
  T* widget(const QString& name) {
    T* found = window_->findChild<T*>(name);
    if (!found) qFatal("no widget %s", qPrintable(name));
    return found;
  }

  std::unique_ptr<qtskin::MainWindow> window_;

 private:
  QTemporaryDir settingsFolder_;
};
