#pragma once
// The platform of the headless program: everything a user would see is
// printed as one line to an output function; dialogs and questions take
// answers queued in advance; the clipboard is a string in memory.

#include <deque>
#include <functional>
#include <optional>

#include "form/platform.h"

namespace form {

class HeadlessPlatform : public MessageSink,
                         public FileDialogs,
                         public Clipboard,
                         public Browser,
                         public WindowHost {
 public:
  using Output = std::function<void(const QString& line)>;
  explicit HeadlessPlatform(Output output);

  Platform& platform() { return platform_; }

  void message(const QString& text) override;
  void error(const QString& text) override;
  Answer question(const QString& text) override;
  std::optional<QString> openFile() override;
  std::optional<QString> saveFile(const QString& filterName, const QString& pattern,
                                  const QString& defaultSuffix) override;
  QString text() override { return clipboard_.value_or(QString()); }
  void setText(const QString& text) override { clipboard_ = text; }
  void openUrl(const QString& url) override;
  void showModal(const QString& windowName) override;
  void closeMainWindow() override { closed_ = true; }

  // Answers for the next dialogs and questions; nullopt cancels a dialog.
  void queueOpenAnswer(std::optional<QString> path) { openAnswers_.push_back(std::move(path)); }
  void queueSaveAnswer(std::optional<QString> path) { saveAnswers_.push_back(std::move(path)); }
  void queueQuestionAnswer(Answer answer) { questionAnswers_.push_back(answer); }
  // The clipboard holds text, or (nullopt) none.
  void setClipboard(std::optional<QString> text) { clipboard_ = std::move(text); }
  const std::optional<QString>& clipboard() const { return clipboard_; }
  // Caption of a window by name, for "window:" lines.
  std::function<QString(const QString&)> windowCaption;
  bool mainWindowClosed() const { return closed_; }

  // A printed text: line breaks as \n, tabs as \t, backslashes as \\.
  static QString escape(const QString& text);

 private:
  Output output_;
  Platform platform_;
  std::deque<std::optional<QString>> openAnswers_;
  std::deque<std::optional<QString>> saveAnswers_;
  std::deque<Answer> questionAnswers_;
  std::optional<QString> clipboard_;
  bool closed_ = false;
};

}  // namespace form
