#pragma once
// The platform of the desktop program: Qt message boxes, native file
// dialogs, the system clipboard, the default browser and the windows.

#include <QDialog>
#include <QWidget>

#include "form/platform.h"

namespace qtskin {

class QtPlatform : public form::MessageSink,
                   public form::FileDialogs,
                   public form::Clipboard,
                   public form::Browser,
                   public form::WindowHost {
 public:
  QtPlatform(QWidget* mainWindow, QDialog* newsWindow);
  form::Platform& platform() { return platform_; }

  void message(const QString& text) override;
  void error(const QString& text) override;
  form::Answer question(const QString& text) override;
  std::optional<QString> openFile() override;
  std::optional<QString> saveFile(const QString& filterName, const QString& pattern,
                                  const QString& defaultSuffix) override;
  QString text() override;
  void setText(const QString& text) override;
  void openUrl(const QString& url) override;
  void showModal(const QString& windowName) override;
  void closeMainWindow() override;

 private:
  QWidget* mainWindow_;
  QDialog* newsWindow_;
  form::Platform platform_;
};

}  // namespace qtskin
