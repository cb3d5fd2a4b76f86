#pragma once
// Labels, direction marks, buttons, menu items and windows of the Qt skin,
// and the set that finds every control by its component name.

#include <map>
#include <memory>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "form/controls.h"

namespace qtskin {

class QtLabel : public form::Label {
 public:
  explicit QtLabel(QLabel* widget) : widget_(widget) {}
  QString caption() const override { return widget_->text(); }
  void setCaption(const QString& caption) override { widget_->setText(caption); }

 private:
  QLabel* widget_;
};

// A direction mark: a small framed square whose background is its state.
class QtPanel : public QObject, public form::Panel {
 public:
  explicit QtPanel(QLabel* widget);
  QString caption() const override { return widget_->text(); }
  form::PanelColor color() const override { return color_; }
  void setColor(form::PanelColor color) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* widget_;
  form::PanelColor color_ = form::PanelColor::Window;
};

class QtButton : public form::Button {
 public:
  explicit QtButton(QPushButton* widget);
  QString caption() const override { return widget_->text(); }

 private:
  QPushButton* widget_;
};

// A menu item keeps its own tick: choosing an item changes its tick only
// through its operation.
class QtMenuItem : public form::MenuItem {
 public:
  explicit QtMenuItem(QAction* action);
  QString caption() const override { return action_->text(); }
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override;

 private:
  QAction* action_;
  bool checked_;
};

class QtWindow : public form::Window {
 public:
  explicit QtWindow(QWidget* widget) : widget_(widget) {}
  QString caption() const override { return widget_->windowTitle(); }
  int fontSize() const override { return widget_->font().pointSize(); }
  void setFontSize(int points) override;

 private:
  QWidget* widget_;
};

// Adapters for the named widgets of the windows, made once after the layout.
template <typename Map>
auto* findByName(Map& map, const QString& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second.get();
}

class QtControlSet : public form::ControlSet {
 public:
  // Finds every control of the control table among the children of the two
  // windows (and the main window's actions) by object name.
  QtControlSet(QWidget* mainWindow, QWidget* newsWindow);

  form::TextControl* text(const QString& name) override { return findByName(texts_, name); }
  form::Label* label(const QString& name) override { return findByName(labels_, name); }
  form::Panel* panel(const QString& name) override { return findByName(panels_, name); }
  form::Button* button(const QString& name) override { return findByName(buttons_, name); }
  form::MenuItem* menuItem(const QString& name) override { return findByName(menuItems_, name); }
  form::Window* window(const QString& name) override { return findByName(windows_, name); }

 private:
  std::map<QString, std::unique_ptr<form::TextControl>> texts_;
  std::map<QString, std::unique_ptr<form::Label>> labels_;
  std::map<QString, std::unique_ptr<QtPanel>> panels_;
  std::map<QString, std::unique_ptr<form::Button>> buttons_;
  std::map<QString, std::unique_ptr<form::MenuItem>> menuItems_;
  std::map<QString, std::unique_ptr<form::Window>> windows_;
};

}  // namespace qtskin
