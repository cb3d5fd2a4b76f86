// The main window fits small screens: at its minimum size (and at the smallest
// client area the layout is made for) no two visible controls overlap, each
// lies inside the window or inside the scrolling page that holds it, and no
// caption is cut; a font change never makes the window larger. Run at scale
// factor 1 and again with QT_SCALE_FACTOR=2.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include "app/main_window.h"
#include "tests/qt/main_window_test.h"
#include "app/screen_fit.h"
#include "form/component_names.h"

using namespace Qt::StringLiterals;

namespace {

// The page a control scrolls with, or nullptr when it is placed in the window itself.
QWidget* scrollingContent(QWidget* control) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (area->widget() == w) return w;
  return nullptr;
}

bool isControl(QWidget* w) {
  if (qobject_cast<QScrollArea*>(w)) return false;  // a page, not a control
  return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QListWidget*>(w) ||
         qobject_cast<QTextBrowser*>(w) || qobject_cast<QTabBar*>(w) ||
         (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty());
}

QString describe(QWidget* w) {
  QString caption;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
  if (auto* label = qobject_cast<QLabel*>(w)) caption = label->text();
  return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u" \""_s + caption + u'"';
}

// Whether one control lies inside another's own widgets (a tab bar's scroll
// buttons, a line edit's clear button).
bool nested(QWidget* a, QWidget* b) { return a->isAncestorOf(b) || b->isAncestorOf(a); }

}  // namespace

class QtLayoutTest : public MainWindowTest {
  Q_OBJECT

 private:
  // Every visible control is inside its page or the window, no two overlap,
  // and every caption has the room it needs.
  void checkLayout(const QString& where) {
    QApplication::processEvents();
    QWidget* central = window_->centralWidget();
    QVERIFY2(central->width() >= central->minimumSizeHint().width() &&
                 central->height() >= central->minimumSizeHint().height(),
             qPrintable(where + u": the panes are squeezed below their minimum"_s));
    const QRect windowRect = window_->rect();
    QList<QWidget*> controls;
    for (QWidget* w : window_->findChildren<QWidget*>())
      if (w->isVisible() && isControl(w) && w->window() == window_.get()) controls << w;
    QVERIFY(controls.size() > 10);

    for (QWidget* c : controls) {
      const QString name = where + u": "_s + describe(c);
      QWidget* content = scrollingContent(c);
      QWidget* frame = content ? content : window_.get();
      const QRect rect(c->mapTo(frame, QPoint(0, 0)), c->size());
      QVERIFY2(frame->rect().contains(rect), qPrintable(name + u" lies outside its page or the window"_s));
      if (content) {
        auto* page = static_cast<QWidget*>(content->parentWidget()->parentWidget());
        QVERIFY2(windowRect.contains(QRect(page->mapTo(window_.get(), QPoint(0, 0)), page->size())),
                 qPrintable(name + u": its page lies outside the window"_s));
      }
      if (auto* button = qobject_cast<QPushButton*>(c)) {
        // The room the style gives a caption: its margin and the frame on both sides.
        const int margins = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + margins,
                 qPrintable(name + u" is cut"_s));
      }
      if (auto* label = qobject_cast<QLabel*>(c); label && !label->wordWrap())
        QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(name + u" is cut"_s));
      if (auto* bar = qobject_cast<QTabBar*>(c))
        for (int i = 0; i < bar->count(); ++i)
          QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(name + u": a tab is cut"_s));
    }
    for (int i = 0; i < controls.size(); ++i)
      for (int j = i + 1; j < controls.size(); ++j) {
        QWidget* a = controls[i];
        QWidget* b = controls[j];
        if (nested(a, b) || scrollingContent(a) != scrollingContent(b)) continue;
        QWidget* frame = scrollingContent(a) ? scrollingContent(a) : window_.get();
        const QRect ra(a->mapTo(frame, QPoint(0, 0)), a->size());
        const QRect rb(b->mapTo(frame, QPoint(0, 0)), b->size());
        QVERIFY2(!ra.intersects(rb), qPrintable(where + u": "_s + describe(a) + u" overlaps "_s + describe(b)));
      }
  }

  // Every tab of the window in turn.
  void checkEveryTab(const QString& where) {
    auto* pages = widget<QTabWidget>(u"PageControl1"_s);
    auto* right = widget<QTabWidget>(u"PageControl3"_s);
    for (int r = 0; r < right->count(); ++r) {
      pages->setCurrentIndex(0);
      right->setCurrentIndex(r);
      checkLayout(where + u", "_s + right->currentWidget()->objectName());
    }
    pages->setCurrentIndex(1);
    checkLayout(where + u", Dealer"_s);
    pages->setCurrentIndex(0);
  }

 private slots:
  void initTestCase() { keepSettingsApart(); }
  void init() { openWindow(true); }
  void cleanup() { closeWindow(); }

  void minimumSizeIsSmall() {
    QVERIFY(window_->minimumWidth() <= 1000);
    QVERIFY(window_->minimumHeight() <= 560);
    QVERIFY(qtskin::kMinimumClientSize.width() <= 1000 && qtskin::kMinimumClientSize.height() <= 560);
  }

  void nothingOverlapsAtTheMinimumSize() {
    window_->resize(window_->minimumSize());
    QTRY_COMPARE(window_->size(), window_->minimumSize());
    checkEveryTab(u"minimum %1x%2"_s.arg(window_->width()).arg(window_->height()));
  }

  void nothingOverlapsAtTheSmallestDesignedSize() {
    window_->setMinimumSize(qtskin::kMinimumClientSize);
    window_->resize(qtskin::kMinimumClientSize);
    QTRY_COMPARE(window_->size(), qtskin::kMinimumClientSize);
    checkEveryTab(u"designed minimum"_s);
  }

  // On a large window the extra room goes to the article, not to gaps.
  void aLargeWindowGivesItsRoomToTheArticle() {
    window_->resize(1600, 1000);
    QApplication::processEvents();
    auto* article = widget<QPlainTextEdit>(u"Memo2"_s);
    auto* auction = widget<QPlainTextEdit>(u"Memo8"_s);
    const int articleWidth = article->width();
    const int auctionHeight = auction->height();
    window_->resize(1900, 1150);
    QTRY_VERIFY(article->width() > articleWidth + 200);
    QVERIFY(auction->height() > auctionHeight);
    checkEveryTab(u"large"_s);
  }

  // The larger font fits the window as it is: the window does not grow.
  void aFontChangeNeverGrowsTheWindow() {
    window_->resize(window_->minimumSize());
    QTRY_COMPARE(window_->size(), window_->minimumSize());
    const QSize before = window_->size();
    window_->findChild<QAction*>(u"N102"_s)->trigger();
    QApplication::processEvents();
    QCOMPARE(window_->size(), before);
    checkEveryTab(u"font 12"_s);
    window_->findChild<QAction*>(u"N101"_s)->trigger();
    QApplication::processEvents();
    QCOMPARE(window_->size(), before);
  }

  // The window opens inside the available area, with the tabs it was left with.
  void opensInsideTheScreenWithTheTabsItWasLeftWith() {
    const QRect available = window_->screen()->availableGeometry();
    QVERIFY(available.contains(window_->frameGeometry()));
    widget<QTabWidget>(u"PageControl3"_s)->setCurrentIndex(1);
    window_->close();
    window_ = std::make_unique<qtskin::MainWindow>();
    window_->placeOnScreen();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(available.contains(window_->frameGeometry()));
    QCOMPARE(widget<QTabWidget>(u"PageControl3"_s)->currentIndex(), 1);
  }

  // Whatever the analysis beside South's hand shows, the sixteen suit fields
  // stay where they are; a line too long for its place is shortened and the
  // whole caption is the tooltip. At the minimum size and on a large window.
  void theHandsStayWhateverTheAnalysisShows() {
    const QString table = u"   \u2663  \u2666  \u2665  \u2660 UT\nN   9  9  9  9 10\nS   9  9  9  9 10\n"_s
                          u"\u00d8   4  4  4  4  3\nV   4  4  4  4  3"_s;
    const QString longPar = u"Par: -1100 7\u2660X \u00d8 -3, 7\u2660X V -3, 7\u2665X \u00d8 -3, 7\u2665X V -3"_s;
    const struct {
      const char* what;
      QString table;
      QString par;
    } shown[] = {
        {"nothing", QString(), QString()},
        {"running", u"\u2026"_s, QString()},
        {"counting", u"Beregner\u2026 12 s"_s, QString()},
        {"a table and short par", table, u"Par: +420 4\u2660 N"_s},
        {"a fault", u"Double dummy-beregningen stoppede uventet"_s, QString()},
        {"a table and a long par", table, longPar},
    };
    ui::Label& tableLabel = *window_->controls().label(u"DdTable"_s);
    ui::Label& parLabel = *window_->controls().label(u"DdPar"_s);
    auto* parWidget = widget<QLabel>(u"DdPar"_s);
    QList<QLineEdit*> fields;
    for (int player = 1; player <= 4; ++player)
      for (int row = 1; row <= 4; ++row) fields << widget<QLineEdit>(QString::fromLatin1(component::SuitFields[player][row]));
    auto places = [&] {
      QApplication::processEvents();
      QList<QRect> rects;
      for (QLineEdit* field : fields) rects << QRect(field->mapTo(window_.get(), QPoint(0, 0)), field->size());
      return rects;
    };
    for (QSize size : {window_->minimumSize(), QSize(1600, 1000)}) {
      window_->resize(size);
      QTRY_COMPARE(window_->size(), size);
      tableLabel.setCaption(QString());
      parLabel.setCaption(QString());
      const QList<QRect> before = places();
      for (const auto& row : shown) {
        tableLabel.setCaption(row.table);
        parLabel.setCaption(row.par);
        QVERIFY2(places() == before, row.what);
        QCOMPARE(parLabel.caption(), row.par);
      }
      // The last shown is the long par line.
      QVERIFY(parWidget->fontMetrics().horizontalAdvance(longPar) > parWidget->width());
      QCOMPARE(QTextDocumentFragment::fromHtml(parWidget->toolTip()).toPlainText().replace(QChar::Nbsp, u' '),
               longPar);
      QVERIFY(parWidget->toolTip().contains(u"color"_s));  // red hearts
      QVERIFY(parWidget->text().contains(u"\u2026"_s));
      parLabel.setCaption(u"Par: +420 4\u2660 N"_s);
      QCOMPARE(parWidget->toolTip(), QString());
      checkLayout(u"analysis shown"_s);
    }
  }

  // Where the window opens: the preferred size centred, or where it was
  // left, always with its frame inside the available area.
  void openingGeometry() {
    const QMargins frame(4, 30, 4, 4);
    const QRect large(0, 0, 1920, 1050);
    const QRect laptop(0, 0, 1366, 740);
    const QRect netbook(0, 0, 1024, 600);
    const struct {
      const char* what;
      QRect available;
      std::optional<QRect> saved;
      QRect expected;
    } rows[] = {
        {"first start, large screen", large, std::nullopt, QRect(412, 109, 1095, 857)},
        {"first start, laptop", laptop, std::nullopt, QRect(135, 30, 1095, 706)},
        {"first start, 1024x600", netbook, std::nullopt, QRect(4, 30, 1016, 566)},
        {"left inside the screen", large, QRect(100, 80, 1200, 800), QRect(100, 80, 1200, 800)},
        {"left partly off the screen", laptop, QRect(900, 500, 1000, 600), QRect(362, 136, 1000, 600)},
        {"left on a larger screen", netbook, QRect(50, 50, 1500, 900), QRect(4, 30, 1016, 566)},
        {"left smaller than the minimum", large, QRect(10, 40, 300, 200), QRect(10, 40, 960, 540)},
        {"a screen to the right", QRect(1920, 0, 1024, 600), std::nullopt, QRect(1924, 30, 1016, 566)},
    };
    for (const auto& row : rows) {
      const QRect client = qtskin::openingClientGeometry(row.saved, row.available, frame);
      QVERIFY2(client == row.expected,
               qPrintable(u"%1: %2,%3 %4x%5"_s.arg(QLatin1String(row.what)).arg(client.x()).arg(client.y())
                              .arg(client.width()).arg(client.height())));
      QVERIFY(row.available.contains(client.marginsAdded(frame)));
    }
    QCOMPARE(qtskin::minimumClientSize(large, frame), qtskin::kMinimumClientSize);
    QCOMPARE(qtskin::minimumClientSize(QRect(0, 0, 683, 370), frame), QSize(675, 336));
  }
};

QTEST_MAIN(QtLayoutTest)
#include "qt_layout_test.moc"
