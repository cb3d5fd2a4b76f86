#include "app/qt_controls.h"

#include "form/component_names.h"

#include <algorithm>

#include <QEvent>
#include <QMultiHash>
#include <QKeyEvent>
#include <QStyle>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "app/qt_text_controls.h"
#include "app/red_suits.h"
#include "form/control_table.h"

namespace qtskin {

QtPanel::QtPanel(QLabel* widget) : widget_(widget) {
  widget_->installEventFilter(this);
  widget_->setAutoFillBackground(true);
  setColor(ui::PanelColor::Window);
}

void QtPanel::setColor(ui::PanelColor color) {
  color_ = color;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, color == ui::PanelColor::Yellow
                                         ? QColor(255, 255, 0)
                                         : widget_->style()->standardPalette().color(QPalette::Window));
  widget_->setPalette(palette);
}

bool QtPanel::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      widget_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    if (onClick) onClick();
    return true;
  }
  return false;
}

QtButton::QtButton(QPushButton* widget) : widget_(widget) {
  QObject::connect(widget_, &QPushButton::clicked, [this] {
    if (onClick) onClick();
  });
}

QtMenuItem::QtMenuItem(QAction* action) : action_(action), checked_(action->isChecked()) {
  QObject::connect(action_, &QAction::triggered, [this] {
    action_->setChecked(checked_);  // undo the toolkit's own toggle
    if (onClick) onClick();
  });
}

void QtMenuItem::setChecked(bool checked) {
  checked_ = checked;
  action_->setChecked(checked);
}

QtLabel::QtLabel(QLabel* widget) : widget_(widget), caption_(widget->text()) {
  if (shortens()) widget_->installEventFilter(this);
}

void QtLabel::setCaption(const QString& caption) {
  caption_ = caption;
  show();
}

bool QtLabel::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) show();
  return false;
}

bool QtLabel::shortens() const { return widget_->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored; }

void QtLabel::show() {
  QString shown = caption_;
  if (shortens()) {
    const QFontMetrics metrics = widget_->fontMetrics();
    const int room = widget_->contentsRect().width();
    QStringList lines = caption_.split(u'\n');
    for (QString& line : lines) line = metrics.elidedText(line, Qt::ElideRight, room);
    shown = lines.join(u'\n');
    widget_->setToolTip(shown == caption_ ? QString() : redSuitsHtml(caption_));
  }
  const bool red = std::any_of(shown.begin(), shown.end(), isRedSuit);
  widget_->setTextFormat(red ? Qt::RichText : Qt::PlainText);
  widget_->setText(red ? redSuitsHtml(shown) : shown);
}

QString QtWindow::caption() const {
  QString shown = widget_->windowTitle();
  return shown.replace(QStringLiteral("[*]"), widget_->isWindowModified() ? QStringLiteral("*") : QString());
}

QtMenuList::QtMenuList(QMenu* menu) : menu_(menu) { menu_->setEnabled(false); }

void QtMenuList::setRows(const QStringList& rows) {
  rows_ = rows;
  menu_->clear();
  for (int i = 0; i < rows.size(); ++i) {
    QString text = rows[i];
    QAction* item = menu_->addAction(u'&' + QString::number(i + 1) + u' ' + text.replace(u'&', QStringLiteral("&&")));
    QObject::connect(item, &QAction::triggered, this, [this, i] {
      if (onChoose) onChoose(i);
    });
  }
  menu_->setEnabled(!rows.isEmpty());
}

void QtMenuList::setRowText(int row, const QString& text) {
  if (row < 0 || row >= rows_.size()) return;
  QStringList rows = rows_;
  rows[row] = text;
  setRows(rows);
}

QString QtPages::shownPage() const {
  const QWidget* page = widget_->currentWidget();
  return page ? page->objectName() : QString();
}

void QtPages::showPage(const QString& page) {
  for (int i = 0; i < widget_->count(); ++i)
    if (widget_->widget(i)->objectName() == page) widget_->setCurrentIndex(i);
}

void QtWindow::setFontSize(int points) {
  QFont font = widget_->font();
  font.setPointSize(points);
  widget_->setFont(font);
}

void QtHtmlView::setCaption(const QString& caption) {
  if (caption == source_) return;
  source_ = caption;
  // Keep the reader's place while the preview follows the article.
  const int scrolled = widget_->verticalScrollBar()->value();
  widget_->setHtml(caption);
  widget_->verticalScrollBar()->setValue(scrolled);
}

QtList::QtList(QListWidget* widget) : widget_(widget) {
  widget_->setItemDelegate(new RedSuitDelegate(widget_));
  widget_->installEventFilter(this);
  widget_->viewport()->installEventFilter(this);
  QObject::connect(widget_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!setting_) choose(row);
  });
  QObject::connect(widget_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = widget_->row(item);
    if (row == rowBeforePress_) choose(row);
  });
}

bool QtList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_->viewport() && event->type() == QEvent::MouseButtonPress)
    rowBeforePress_ = widget_->currentRow();
  if (watched == widget_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      choose(widget_->currentRow());
      return true;
    }
  }
  return false;
}

QStringList QtList::rows() const {
  QStringList rows;
  for (int i = 0; i < widget_->count(); ++i) rows << widget_->item(i)->text();
  return rows;
}

void QtList::setRows(const QStringList& rows) {
  setting_ = true;
  widget_->clear();
  widget_->addItems(rows);
  widget_->setCurrentRow(-1);
  setting_ = false;
  rowBeforePress_ = -1;
}

void QtList::setRowText(int row, const QString& text) {
  if (QListWidgetItem* item = widget_->item(row)) item->setText(text);
}

void QtList::setCurrentRow(int row) {
  setting_ = true;
  widget_->setCurrentRow(row);
  setting_ = false;
}

namespace {

// The first object called name that is a T, in the order of the windows'
// tree, or nullptr. Names repeat across windows: the news window's memo is
// called as the Dealer tab's first hand, which is the one meant.
template <typename T>
T* named(const QMultiHash<QString, QObject*>& byName, const QString& name) {
  const QList<QObject*> objects = byName.values(name);  // the last inserted first
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (auto* found = qobject_cast<T*>(*it)) return found;
  return nullptr;
}

}  // namespace

QtControlSet::QtControlSet(QWidget* mainWindow, QWidget* newsWindow) {
  windows_[QString::fromLatin1(component::MainWindow)] = std::make_unique<QtWindow>(mainWindow);
  windows_[QString::fromLatin1(component::NewsWindow)] = std::make_unique<QtWindow>(newsWindow);
  // Every named object of the windows, found in one pass.
  QMultiHash<QString, QObject*> byName;
  for (QObject* object : mainWindow->findChildren<QObject*>())
    if (!object->objectName().isEmpty()) byName.insert(object->objectName(), object);
  for (const form::ControlSpec& spec : form::controlTable()) {
    const QString name = QString::fromLatin1(spec.name);
    switch (spec.kind) {
      case form::ControlKind::Edit:
        if (auto* w = named<QLineEdit>(byName, name))
          texts_[name] = std::make_unique<QtEdit>(w);
        break;
      case form::ControlKind::Memo:
        if (auto* w = named<QPlainTextEdit>(byName, name))
          texts_[name] = std::make_unique<QtMemo>(w);
        break;
      case form::ControlKind::Label:
        if (auto* w = named<QLabel>(byName, name))
          labels_[name] = std::make_unique<QtLabel>(w);
        else if (auto* view = named<QTextBrowser>(byName, name))
          labels_[name] = std::make_unique<QtHtmlView>(view);
        break;
      case form::ControlKind::List:
        if (auto* w = named<QListWidget>(byName, name))
          lists_[name] = std::make_unique<QtList>(w);
        break;
      case form::ControlKind::CheckBox:
        if (auto* w = named<QCheckBox>(byName, name))
          checkBoxes_[name] = std::make_unique<QtCheckBox>(w);
        break;
      case form::ControlKind::MenuList:
        if (auto* w = named<QMenu>(byName, name))
          lists_[name] = std::make_unique<QtMenuList>(w);
        break;
      case form::ControlKind::Pages:
        if (auto* w = named<QTabWidget>(byName, name))
          pages_[name] = std::make_unique<QtPages>(w);
        break;
      case form::ControlKind::Panel:
        if (auto* w = named<QLabel>(byName, name))
          panels_[name] = std::make_unique<QtPanel>(w);
        break;
      case form::ControlKind::Button:
        if (auto* w = named<QPushButton>(byName, name))
          buttons_[name] = std::make_unique<QtButton>(w);
        break;
      case form::ControlKind::MenuItem:
        if (auto* a = named<QAction>(byName, name))
          menuItems_[name] = std::make_unique<QtMenuItem>(a);
        break;
      case form::ControlKind::Window:
      case form::ControlKind::Menu: break;
    }
  }
}

}  // namespace qtskin
