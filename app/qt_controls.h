#pragma once
// Labels, direction marks, buttons, menu items and windows of the Qt skin,
// and the set that finds every control by its component name.

#include <map>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>
#include <QPushButton>
#include <QWidget>

#include "ui/controls.h"

namespace qtskin {

// A label; a caption with hearts or diamonds shows them red. A label whose
// width the layout decides (its horizontal size policy ignores its text)
// shortens each line that does not fit with "…" and shows the whole caption,
// red suits included, as its tooltip, so a longer caption never moves its
// neighbours.
class QtLabel : public QObject, public ui::Label {
 public:
  explicit QtLabel(QLabel* widget);
  QString caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();
  bool shortens() const;

  QLabel* widget_;
  QString caption_;
};

// The HTML preview: its caption is the HTML source, shown rendered.
class QtHtmlView : public ui::Label {
 public:
  explicit QtHtmlView(QTextBrowser* widget) : widget_(widget) {}
  QString caption() const override { return source_; }
  void setCaption(const QString& caption) override;

 private:
  QTextBrowser* widget_;
  QString source_;
};

// A list whose current row follows the mouse and the keyboard: every change
// of the current row by the user loads that row, and a click or Enter on the
// current row loads it again. Changes the logic makes load nothing.
class QtList : public QObject, public ui::ListControl {
 public:
  explicit QtList(QListWidget* widget);
  QStringList rows() const override;
  void setRows(const QStringList& rows) override;
  void setRowText(int row, const QString& text) override;
  int currentRow() const override { return widget_->currentRow(); }
  void setCurrentRow(int row) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void choose(int row) {
    if (row >= 0 && onChoose) onChoose(row);
  }

  QListWidget* widget_;
  // The logic is changing the list.
  bool setting_ = false;
  // The current row when the mouse button went down: a click on another row
  // has already loaded it when it became current.
  int rowBeforePress_ = -1;
};

// A direction mark: a small framed square whose background is its state.
class QtPanel : public QObject, public ui::Panel {
 public:
  explicit QtPanel(QLabel* widget);
  QString caption() const override { return widget_->text(); }
  ui::PanelColor color() const override { return color_; }
  void setColor(ui::PanelColor color) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* widget_;
  ui::PanelColor color_ = ui::PanelColor::Window;
};

class QtButton : public ui::Button {
 public:
  explicit QtButton(QPushButton* widget);
  QString caption() const override { return widget_->text(); }

 private:
  QPushButton* widget_;
};

// A menu item keeps its own tick: choosing an item changes its tick only
// through its operation.
class QtMenuItem : public ui::MenuItem {
 public:
  explicit QtMenuItem(QAction* action);
  QString caption() const override { return action_->text(); }
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override;

 private:
  QAction* action_;
  bool checked_;
};

class QtCheckBox : public ui::CheckBox {
 public:
  explicit QtCheckBox(QCheckBox* widget) : widget_(widget) {}
  QString caption() const override { return widget_->text(); }
  bool checked() const override { return widget_->isChecked(); }
  void setChecked(bool checked) override { widget_->setChecked(checked); }

 private:
  QCheckBox* widget_;
};

class QtWindow : public ui::Window {
 public:
  explicit QtWindow(QWidget* widget) : widget_(widget) {}
  QString caption() const override;
  void setCaption(const QString& caption) override { widget_->setWindowTitle(caption); }
  void setModified(bool modified) override { widget_->setWindowModified(modified); }
  int fontSize() const override { return widget_->font().pointSize(); }
  void setFontSize(int points) override;

 private:
  QWidget* widget_;
};

// A submenu whose items are the rows of a list ("Seneste filer"); it is
// greyed while the list is empty.
class QtMenuList : public QObject, public ui::ListControl {
 public:
  explicit QtMenuList(QMenu* menu);
  QStringList rows() const override { return rows_; }
  void setRows(const QStringList& rows) override;
  void setRowText(int row, const QString& text) override;
  int currentRow() const override { return -1; }
  void setCurrentRow(int) override {}

 private:
  QMenu* menu_;
  QStringList rows_;
};

class QtPages : public ui::Pages {
 public:
  explicit QtPages(QTabWidget* widget) : widget_(widget) {}
  QString shownPage() const override;
  void showPage(const QString& page) override;

 private:
  QTabWidget* widget_;
};

// Adapters for the named widgets of the windows, made once after the layout.
template <typename Map>
auto* findByName(Map& map, const QString& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second.get();
}

class QtControlSet : public ui::ControlSet {
 public:
  // Finds every control of the control table among the children of the two
  // windows (and the main window's actions) by object name.
  QtControlSet(QWidget* mainWindow, QWidget* newsWindow);

  ui::TextControl* text(const QString& name) override { return findByName(texts_, name); }
  ui::Label* label(const QString& name) override { return findByName(labels_, name); }
  ui::Panel* panel(const QString& name) override { return findByName(panels_, name); }
  ui::Button* button(const QString& name) override { return findByName(buttons_, name); }
  ui::MenuItem* menuItem(const QString& name) override { return findByName(menuItems_, name); }
  ui::ListControl* list(const QString& name) override { return findByName(lists_, name); }
  ui::Window* window(const QString& name) override { return findByName(windows_, name); }
  ui::CheckBox* checkBox(const QString& name) override { return findByName(checkBoxes_, name); }
  ui::Pages* pages(const QString& name) override { return findByName(pages_, name); }

 private:
  std::map<QString, std::unique_ptr<ui::TextControl>> texts_;
  std::map<QString, std::unique_ptr<ui::Label>> labels_;
  std::map<QString, std::unique_ptr<QtPanel>> panels_;
  std::map<QString, std::unique_ptr<ui::Button>> buttons_;
  std::map<QString, std::unique_ptr<ui::MenuItem>> menuItems_;
  std::map<QString, std::unique_ptr<ui::Window>> windows_;
  std::map<QString, std::unique_ptr<ui::ListControl>> lists_;
  std::map<QString, std::unique_ptr<ui::CheckBox>> checkBoxes_;
  std::map<QString, std::unique_ptr<ui::Pages>> pages_;
};

}  // namespace qtskin
