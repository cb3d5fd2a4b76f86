#pragma once
// The edit fields and memos of the Qt skin: QLineEdit and QPlainTextEdit
// behind the form's TextControl. Programmatic text changes run the change
// handling once, inside the call; the user's typing runs it through the
// widget's own signal. Memo offsets count a line break as two characters, as
// the form does, although the widget stores one.

#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/controls.h"

namespace qtskin {

// Key events of a widget, forwarded to the form's key handlers.
class KeyForwarder : public QObject {
 public:
  KeyForwarder(QWidget* widget, ui::TextControl& control);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Inserts a replaced character at the widget's caret.
  std::function<void(const QString&)> insert;

 private:
  ui::TextControl& control_;
};

class QtEdit : public ui::TextControl {
 public:
  explicit QtEdit(QLineEdit* widget);

  QString name() const override { return widget_->objectName(); }
  bool isMemo() const override { return false; }
  QString text() const override { return widget_->text(); }
  void setText(const QString& text) override;
  void appendLine(const QString& line) override;
  int caret() const override { return widget_->cursorPosition(); }
  void setCaret(int offset) override;
  int selStart() const override;
  int selLength() const override;
  void select(int start, int length) override;
  void setFocus() override { widget_->setFocus(Qt::OtherFocusReason); }
  bool visible() const override { return !widget_->isHidden(); }
  void setVisible(bool visible) override { widget_->setVisible(visible); }
  int fontSize() const override { return widget_->font().pointSize(); }
  void setFontSize(int points) override;

  QLineEdit* widget() const { return widget_; }

 private:
  QLineEdit* widget_;
  KeyForwarder keys_;
  bool setting_ = false;
};

class QtMemo : public ui::TextControl {
 public:
  explicit QtMemo(QPlainTextEdit* widget);

  QString name() const override { return widget_->objectName(); }
  bool isMemo() const override { return true; }
  QString text() const override;
  bool isEmpty() const override { return widget_->document()->isEmpty(); }
  void setText(const QString& text) override;
  void appendLine(const QString& line) override;
  int caret() const override;
  void setCaret(int offset) override;
  int selStart() const override;
  int selLength() const override;
  void select(int start, int length) override;
  void setFocus() override;
  bool visible() const override { return !widget_->isHidden(); }
  void setVisible(bool visible) override { widget_->setVisible(visible); }
  int fontSize() const override { return widget_->font().pointSize(); }
  void setFontSize(int points) override;

  QPlainTextEdit* widget() const { return widget_; }

 private:
  // Document position <-> form offset (line breaks count two).
  int toOffset(int position) const;
  int toPosition(int offset) const;
  void changedBy(const std::function<void()>& change);

  QPlainTextEdit* widget_;
  KeyForwarder keys_;
  bool setting_ = false;
};

}  // namespace qtskin
