#pragma once
// What the two start-up programs share: catching the first painted frame of
// a window, and the census of the widgets it holds.

#include <chrono>
#include <cstdio>
#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace startup {

// Nanoseconds on the system's monotonic clock, which every process shares.
inline long long monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The kind of a widget for the census: the standard class it is built on.
inline const char* kindOf(const QWidget* w) {
  if (w->inherits("QPlainTextEdit")) return "QPlainTextEdit";
  if (w->inherits("QTextEdit")) return "QTextEdit";
  if (w->inherits("QLineEdit")) return "QLineEdit";
  if (w->inherits("QLabel")) return "QLabel";
  if (w->inherits("QAbstractButton")) return "QPushButton";
  if (w->inherits("QTabWidget")) return "QTabWidget";
  if (w->inherits("QGroupBox")) return "QGroupBox";
  if (w->inherits("QMenuBar")) return "QMenuBar";
  if (w->inherits("QMenu")) return "QMenu";
  if (w->inherits("QDialog")) return "QDialog";
  if (w->inherits("QFrame")) return "QFrame";
  return "QWidget";
}

// Whether Qt made w as a part of one of its own widgets: a scroll bar or
// viewport, a tab widget's page stack and tab bar with its buttons, the menu
// bar's overflow button and its menu (the parts are named "qt_..."). The
// pages on the page stack and what a scroll area's viewport shows are ours.
inline bool isInternal(const QWidget* w, const QWidget& window) {
  if (w->objectName().startsWith(u"qt_")) return true;
  for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget()) {
    const QString name = p->objectName();
    if (name.startsWith(u"qt_") && name != u"qt_tabwidget_stackedwidget" && name != u"qt_scrollarea_viewport")
      return true;
  }
  for (const QToolButton* b : window.findChildren<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
    if (b->menu() == w) return true;
  return false;
}

// The widgets of window by kind, leaving out the ones Qt makes inside its own
// widgets (scroll bars, viewports, tab bars and all they hold: their names
// start with "qt_"), and the number of menu actions.
inline std::map<QString, int> census(const QWidget& window) {
  std::map<QString, int> counts;
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (!isInternal(w, window)) ++counts[QString::fromLatin1(kindOf(w))];
  int actions = 0;
  for (const QMenu* menu : window.findChildren<QMenu*>())
    if (!isInternal(menu, window)) actions += menu->actions().size();
  counts[QStringLiteral("actions")] = actions;
  return counts;
}

// Waits for the first paint of a widget of window; once that frame is done
// (the event loop is idle again), prints "frame NS" with the monotonic time,
// then the census, and quits.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      seen_ = true;
      QTimer::singleShot(0, this, [this] {
        std::printf("frame %lld\n", monotonicNs());
        for (const auto& [kind, count] : census(window_))
          std::printf("census %s %d\n", qPrintable(kind), count);
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  bool seen_ = false;
};

}  // namespace startup
