// The Qt skin is wired to the window logic: one check per kind of control,
// with real widgets and real key and mouse events under the offscreen platform.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QMimeData>
#include <QMenu>
#include <QUrl>
#include <QDropEvent>
#include <QTimer>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextLayout>

#include "app/danish.h"
#include "app/main_window.h"
#include "tests/qt/main_window_test.h"

using namespace Qt::StringLiterals;

class QtSkinTest : public MainWindowTest {
  Q_OBJECT

 private:
  QAction* action(const QString& name) { return widget<QAction>(name); }

 private slots:
  void initTestCase() { keepSettingsApart(); }
  void init() {
    openWindow(false);
    window_->activateWindow();
  }
  void cleanup() { closeWindow(); }

  void startsAsTheSpecifiedWindow() {
    QCOMPARE(window_->windowTitle(), u"Zuruvaz Trumfelo 2023-07-18"_s);
    QCOMPARE(widget<QTabWidget>(u"PageControl1"_s)->currentWidget()->objectName(), u"TabSheet1"_s);
    QCOMPARE(widget<QTabWidget>(u"PageControl3"_s)->currentWidget()->objectName(), u"TabSheet9"_s);
    QCOMPARE(widget<QPushButton>(u"Button16"_s)->text(), u"Indsæt spil fra clipboard"_s);
    QCOMPARE(widget<QLineEdit>(u"Edit3"_s)->text(), u"1"_s);
    QCOMPARE(widget<QPlainTextEdit>(u"Memo10"_s)->toPlainText(), u"Memo10"_s);
    QVERIFY(widget<QLineEdit>(u"Edit1"_s)->isReadOnly());
    QVERIFY(widget<QLabel>(u"Label1"_s)->text().isEmpty());
    QVERIFY(action(u"NV1"_s)->isChecked());
    QVERIFY(!action(u"N1"_s)->isChecked());
  }

  // A real key press in a QLineEdit reaches the field's change handling.
  void typingInASuitFieldReachesCardEntry() {
    QLineEdit* north = widget<QLineEdit>(u"Edit17"_s);
    north->setFocus();
    QTest::keyClicks(north, u"ke"_s);
    QCOMPARE(north->text(), u"EK"_s);
    QCOMPARE(window_->form().panel.deal().toText(), u"N:EK... V:... Ø:... S:..."_s);
    // The ace is North's: West cannot take it, and the letter vanishes.
    QLineEdit* west = widget<QLineEdit>(u"Edit21"_s);
    west->setFocus();
    QTest::keyClicks(west, u"e"_s);
    QCOMPARE(west->text(), QString());
  }

  // A click on a real button runs its handler.
  void buttonClickRunsItsHandler() {
    widget<QPlainTextEdit>(u"Memo9"_s)->setPlainText(u"*1: note"_s);
    QTest::mouseClick(widget<QPushButton>(u"Button9"_s), Qt::LeftButton);
    QCOMPARE(widget<QPlainTextEdit>(u"Memo9"_s)->toPlainText(), QString());
  }

  // A click on a direction mark toggles its colour.
  void panelClickTogglesTheMark() {
    QLabel* north = widget<QLabel>(u"Panel7"_s);
    const QColor unmarked = north->palette().color(QPalette::Window);
    QTest::mouseClick(north, Qt::LeftButton);
    QCOMPARE(north->palette().color(QPalette::Window), QColor(255, 255, 0));
    QTest::mouseClick(north, Qt::LeftButton);
    QCOMPARE(north->palette().color(QPalette::Window), unmarked);
  }

  // A real click ticks the check box, and "Giv spil" then keeps the diagram's
  // cards in their hands; the deals fill the PBN list.
  void keepCardsCheckBoxReachesGivSpil() {
    QLineEdit* southSpades = widget<QLineEdit>(u"Edit29"_s);
    southSpades->setFocus();
    QTest::keyClicks(southSpades, u"ekdb"_s);
    QCheckBox* keep = widget<QCheckBox>(u"DealerKeepCards"_s);
    QCOMPARE(keep->text(), u"Behold kortene fra diagrammet"_s);
    QVERIFY(!keep->isChecked());
    widget<QTabWidget>(u"PageControl1"_s)->setCurrentWidget(widget<QWidget>(u"TabSheet7"_s));
    QTest::mouseClick(keep, Qt::LeftButton);
    QVERIFY(keep->isChecked());
    widget<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"spar 5+"_s);
    widget<QLineEdit>(u"DealerCount"_s)->setText(u"3"_s);
    QTest::mouseClick(widget<QPushButton>(u"DealerDeal"_s), Qt::LeftButton);
    QCOMPARE(widget<QListWidget>(u"PbnBoards"_s)->count(), 3);
    QVERIFY(southSpades->text().startsWith(u"EKDB"_s));
    QVERIFY(southSpades->text().size() >= 5);
  }

  // Menu items change their tick only through their operation.
  void menuItemsTickThroughTheirOperation() {
    action(u"est2"_s)->trigger();
    QVERIFY(!action(u"est2"_s)->isChecked());
    QVERIFY(widget<QPlainTextEdit>(u"Memo10"_s)->isHidden());
    action(u"N1"_s)->trigger();
    QVERIFY(action(u"N1"_s)->isChecked());
    QVERIFY(!action(u"NV1"_s)->isChecked());
    action(u"Dansk1"_s)->trigger();  // does nothing at all
    QVERIFY(action(u"Dansk1"_s)->isChecked());
    action(u"Svensk1"_s)->trigger();
    QVERIFY(!action(u"Svensk1"_s)->isChecked());
  }

  // The auction memo's key filter and key-release handling run on real keys.
  void auctionKeysRunOnRealKeyEvents() {
    QPlainTextEdit* auction = widget<QPlainTextEdit>(u"Memo8"_s);
    auction->setFocus();
    QTest::keyClicks(auction, u"1s *1"_s);
    QCOMPARE(auction->toPlainText(), u"1♠*1"_s);
    QCOMPARE(widget<QPlainTextEdit>(u"Memo9"_s)->toPlainText(), u"*1: "_s);
    QTest::keyClick(auction, Qt::Key_Left);  // moves, changes nothing: no further note
    QTest::keyClick(auction, Qt::Key_Shift);
    QCOMPARE(widget<QPlainTextEdit>(u"Memo9"_s)->toPlainText(), u"*1: "_s);
    QTest::keyClick(auction, Qt::Key_End);
    QTest::keyClick(auction, Qt::Key_Return);
    QTest::keyClicks(auction, u"pr"_s);  // a redouble after a pass
    QCOMPARE(auction->toPlainText(), u"1♠*1\nPRD"_s);
    QCOMPARE(auction->textCursor().position(), auction->toPlainText().size());
    QApplication::clipboard()->setText(u"xyz"_s);
    QTest::keyClick(auction, Qt::Key_V, Qt::ControlModifier);  // pasting is swallowed
    QCOMPARE(auction->toPlainText(), u"1♠*1\nPRD"_s);
  }

  // Entering the dealer field suggests from the board number; typing completes.
  void dealerFieldOnRealFocusAndKeys() {
    QLineEdit* board = widget<QLineEdit>(u"Edit37"_s);
    QLineEdit* zone = widget<QLineEdit>(u"Edit38"_s);
    board->setFocus();
    QTest::keyClicks(board, u"5"_s);
    zone->setFocus();
    QCOMPARE(zone->text(), u"N/NS"_s);
    QCOMPARE(widget<QLabel>(u"Label1"_s)->text(), u"Nord"_s);
    zone->clear();
    QTest::keyClicks(zone, u"v"_s);
    QCOMPARE(zone->text(), u"V/"_s);
    QCOMPARE(zone->cursorPosition(), 2);
    QTest::keyClicks(zone, u"ø"_s);
    QCOMPARE(zone->text(), u"V/ØV"_s);
    QCOMPARE(widget<QLabel>(u"Label4"_s)->text(), u"Syd"_s);
  }

  // The font menu sets the size of the window, the auction and the article;
  // the auction's columns stay eight characters wide.
  void fontMenuSetsTheSizes() {
    action(u"N102"_s)->trigger();
    QPlainTextEdit* auction = widget<QPlainTextEdit>(u"Memo8"_s);
    QCOMPARE(window_->font().pointSize(), 12);
    QCOMPARE(auction->font().pointSize(), 12);
    QCOMPARE(widget<QPlainTextEdit>(u"Memo2"_s)->font().pointSize(), 12);
    QCOMPARE(auction->tabStopDistance(),
             QFontMetricsF(auction->font()).horizontalAdvance(u' ') * 8);
  }

  // "Afslut" with nothing unsaved closes the main window, asking nothing.
  void afslutClosesTheWindow() {
    action(u"Afslut1"_s)->trigger();
    QVERIFY(!window_->isVisible());
  }

  // "Nyheder/programmeringslog" shows the news window modally.
  void newsWindowIsModal() {
    QDialog* news = widget<QDialog>(u"Form2"_s);
    bool shown = false;
    QTimer::singleShot(0, [&] {
      shown = news->isVisible() && news->isModal();
      news->accept();
    });
    action(u"Nyhederprogrammeringslog1"_s)->trigger();
    QVERIFY(shown);
    QCOMPARE(news->size(), QSize(682, 849));
    const QStringList lines =
        news->findChild<QPlainTextEdit*>(u"Memo1"_s)->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], u"2021-08-21"_s);
    QVERIFY(lines[2].endsWith(u"knappen \"Præformatter markeret tekst"_s));
    QCOMPARE(lines[4], u"*Indsætter nu <br> i html-kode"_s);
  }

  // The menus show the shortcuts desktop programs have.
  void menuItemsCarryTheirShortcuts() {
    QCOMPARE(action(u"bn1"_s)->shortcut(), QKeySequence(u"Ctrl+O"_s));
    QCOMPARE(action(u"Gem1"_s)->shortcut(), QKeySequence(u"Ctrl+S"_s));
    QCOMPARE(action(u"Gemsom1"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+S"_s));
    QCOMPARE(action(u"Afslut1"_s)->shortcut(), QKeySequence(u"Ctrl+Q"_s));
    QCOMPARE(action(u"HelpPage"_s)->shortcut(), QKeySequence(u"F1"_s));
    QVERIFY(action(u"Hjlp2"_s)->shortcut().isEmpty());
    QCOMPARE(action(u"PasteAny"_s)->shortcut(), QKeySequence(u"Ctrl+Shift+V"_s));
    QCOMPARE(action(u"Undo"_s)->shortcuts(), QList<QKeySequence>({QKeySequence(u"Ctrl+Z"_s)}));
    QCOMPARE(action(u"Redo"_s)->shortcuts(),
             QList<QKeySequence>({QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));
    QVERIFY(action(u"TextDoubleDummy"_s)->isCheckable());
    QVERIFY(!action(u"TextDoubleDummy"_s)->isChecked());
  }

  // Pasting two deals fills the PBN tab's list; a click on a row loads its game.
  void clickOnAListRowLoadsItsGame() {
    QApplication::clipboard()->setText(
        u"[Board \"1\"]\n[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n"
        u"[Board \"2\"]\n[Deal \"E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"_s);
    QTest::mouseClick(widget<QPushButton>(u"PbnPaste"_s), Qt::LeftButton);
    QListWidget* games = widget<QListWidget>(u"PbnBoards"_s);
    QCOMPARE(games->count(), 2);
    QCOMPARE(widget<QLineEdit>(u"Edit37"_s)->text(), u"1"_s);
    const QRect second = games->visualItemRect(games->item(1));
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(widget<QLineEdit>(u"Edit37"_s)->text(), u"2"_s);
    QCOMPARE(widget<QLineEdit>(u"Edit25"_s)->text(), u"EKDB"_s);
  }
  // The list follows the keyboard: every key that moves the current row
  // loads that row's game, as a click does.
  void keysThatMoveTheCurrentRowLoadItsGame() {
    QString pbn;
    for (int board = 1; board <= 30; ++board)
      pbn += u"[Board \"%1\"]\n[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n"_s.arg(board);
    QApplication::clipboard()->setText(pbn);
    QTest::mouseClick(widget<QPushButton>(u"PbnPaste"_s), Qt::LeftButton);
    QListWidget* games = widget<QListWidget>(u"PbnBoards"_s);
    QCOMPARE(games->count(), 30);
    QCOMPARE(games->currentRow(), 0);
    QLineEdit* board = widget<QLineEdit>(u"Edit37"_s);
    games->setFocus();
    const struct {
      Qt::Key key;
      const char16_t* board;
    } steps[] = {
        {Qt::Key_Down, u"2"},  {Qt::Key_Down, u"3"}, {Qt::Key_Up, u"2"},
        {Qt::Key_End, u"30"},  {Qt::Key_Home, u"1"}, {Qt::Key_PageDown, nullptr},
    };
    for (const auto& step : steps) {
      QTest::keyClick(games, step.key);
      const QString expected = step.board ? QString::fromUtf16(step.board)
                                          : QString::number(games->currentRow() + 1);
      QVERIFY(games->currentRow() > 0 || expected == u"1"_s);
      QCOMPARE(board->text(), expected);
    }
    // Type-ahead: "Spil 7" by its first letters.
    games->keyboardSearch(u"Spil 7"_s);
    QCOMPARE(games->currentRow(), 6);
    QCOMPARE(board->text(), u"7"_s);
    // Enter on the current row loads it again, after the field was changed.
    board->setText(u"99"_s);
    QTest::keyClick(games, Qt::Key_Return);
    QCOMPARE(board->text(), u"7"_s);
  }
  // A file named on the command line and a file dropped on the window open
  // by kind: a PBN file on the "PBN" tab, its first row current and loaded;
  // an article as the article, even when dropped on a text field.
  void filesOpenByKindFromTheCommandLineAndByDrop() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pbn = dir.filePath(u"spil.pbn"_s);
    const QString article = dir.filePath(u"artikel.txt"_s);
    QFile pbnFile(pbn);
    QVERIFY(pbnFile.open(QIODevice::WriteOnly));
    pbnFile.write("[Board \"4\"]\n[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n"
                  "[Board \"5\"]\n[Deal \"E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n");
    pbnFile.close();
    QFile articleFile(article);
    QVERIFY(articleFile.open(QIODevice::WriteOnly));
    articleFile.write("Spil 4 i aften");
    articleFile.close();

    window_->openAtStart(pbn);
    QCOMPARE(widget<QTabWidget>(u"PageControl3"_s)->currentWidget()->objectName(), u"TabSheet10"_s);
    QListWidget* games = widget<QListWidget>(u"PbnBoards"_s);
    QCOMPARE(games->count(), 2);
    QCOMPARE(games->currentRow(), 0);
    QVERIFY(games->item(0)->isSelected());
    QCOMPARE(widget<QLineEdit>(u"Edit37"_s)->text(), u"4"_s);
    QCOMPARE(window_->windowTitle(), u"Zuruvaz Trumfelo 2023-07-18 — spil.pbn[*]"_s);

    auto drop = [](QWidget* target, const QString& path) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &enter);
      QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(target, &dropped);
      return enter.isAccepted() && dropped.isAccepted();
    };
    widget<QTabWidget>(u"PageControl3"_s)->setCurrentIndex(0);
    QVERIFY(drop(widget<QPlainTextEdit>(u"Memo2"_s)->viewport(), article));
    QTRY_COMPARE(widget<QPlainTextEdit>(u"Memo2"_s)->toPlainText(), u"Spil 4 i aften"_s);
    QCOMPARE(widget<QLineEdit>(u"Edit1"_s)->text(), article);
    QCOMPARE(window_->windowTitle(), u"Zuruvaz Trumfelo 2023-07-18 — artikel.txt[*]"_s);
    QVERIFY(!window_->isWindowModified());
    QTest::keyClicks(widget<QPlainTextEdit>(u"Memo2"_s), u"!"_s);
    QVERIFY(window_->isWindowModified());

    widget<QLineEdit>(u"Edit37"_s)->setText(u"9"_s);
    QVERIFY(drop(window_.get(), pbn));
    QTRY_COMPARE(widget<QLineEdit>(u"Edit37"_s)->text(), u"4"_s);
    QCOMPARE(widget<QTabWidget>(u"PageControl3"_s)->currentWidget()->objectName(), u"TabSheet10"_s);
    // The article, unsaved, is left as it was.
    QCOMPARE(widget<QPlainTextEdit>(u"Memo2"_s)->toPlainText(), u"!Spil 4 i aften"_s);

    // "Seneste filer" lists both, newest first, in the next run too.
    auto recentItems = [this] {
      QStringList items;
      for (QAction* item : widget<QMenu>(u"RecentFiles"_s)->actions()) items << item->text();
      return items;
    };
    QCOMPARE(recentItems(), QStringList({u"&1 spil.pbn"_s, u"&2 artikel.txt"_s}));
    window_ = std::make_unique<qtskin::MainWindow>();
    QCOMPARE(recentItems(), QStringList({u"&1 spil.pbn"_s, u"&2 artikel.txt"_s}));
    QVERIFY(widget<QMenu>(u"RecentFiles"_s)->isEnabled());
    QSettings().clear();
  }
  // Cards typed into a suit field are one step of "Fortryd" once the real
  // focus leaves the field.
  void typingBecomesAStepWhenTheFocusLeaves() {
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QLineEdit* north = widget<QLineEdit>(u"Edit17"_s);
    north->setFocus();
    QTest::keyClicks(north, u"ke"_s);
    QTest::keyClick(north, Qt::Key_Tab);
    QVERIFY(widget<QLineEdit>(u"Edit18"_s)->hasFocus());
    QTest::keyClicks(widget<QLineEdit>(u"Edit18"_s), u"d"_s);
    QCOMPARE(widget<QLineEdit>(u"Edit18"_s)->text(), u"D"_s);
    action(u"Undo"_s)->trigger();
    QCOMPARE(widget<QLineEdit>(u"Edit18"_s)->text(), QString());
    QCOMPARE(north->text(), u"EK"_s);
    action(u"Undo"_s)->trigger();
    QCOMPARE(north->text(), QString());
    QCOMPARE(window_->form().panel.deal().toText(), u"N:... V:... Ø:... S:..."_s);
    action(u"Redo"_s)->trigger();
    QCOMPARE(north->text(), u"EK"_s);
  }
  // Qt's own dialogs and buttons speak Danish.
  void qtsOwnTextsAreDanish() {
    QVERIFY(qtskin::installQtDanish());
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"Annuller"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Open)->text(), u"Åbn"_s);
    QFileDialog dialog(window_.get());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(dialog.labelText(QFileDialog::LookIn), u"Kig i:"_s);
    QCOMPARE(dialog.labelText(QFileDialog::FileName), u"&Filnavn:"_s);
    QCOMPARE(dialog.labelText(QFileDialog::Reject), u"Annuller"_s);
  }
  // Hearts and diamonds are red in the list's rows, the double-dummy table
  // and the memos, as they are in the suit fields' labels.
  void heartsAndDiamondsAreRedWhereverSuitsShow() {
    QApplication::clipboard()->setText(
        u"[Board \"1\"]\n[Contract \"4H\"]\n[Declarer \"S\"]\n[Deal \"N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n\n"
        u"[Board \"2\"]\n[Contract \"3D\"]\n[Declarer \"N\"]\n[Deal \"E:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765\"]\n"_s);
    QTest::mouseClick(widget<QPushButton>(u"PbnPaste"_s), Qt::LeftButton);
    QListWidget* games = widget<QListWidget>(u"PbnBoards"_s);
    QVERIFY(games->item(0)->text().contains(u'\u2665'));
    widget<QTabWidget>(u"PageControl3"_s)->setCurrentIndex(1);
    games->clearSelection();
    games->setCurrentRow(-1);
    // Red pixels in the first row: the heart of "4♥".
    auto redPixels = [](const QImage& image, const QRect& area) {
      int count = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
          const QColor c = image.pixelColor(x, y);
          if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
        }
      return count;
    };
    const QImage rows = games->viewport()->grab().toImage();
    QVERIFY(redPixels(rows, games->visualItemRect(games->item(0))) > 3);

    window_->form().waitForBackgroundWork();
    QLabel* table = widget<QLabel>(u"DdTable"_s);
    QTRY_VERIFY(table->text().contains(u"color:#d00000"_s));

    QPlainTextEdit* auction = widget<QPlainTextEdit>(u"Memo8"_s);
    auction->setPlainText(u"1\u2663\t1\u2665"_s);
    const QList<QTextLayout::FormatRange> formats = auction->document()->firstBlock().layout()->formats();
    QCOMPARE(formats.size(), 1);
    QCOMPARE(formats[0].start, 4);
    QCOMPARE(formats[0].format.foreground().color(), QColor(0xd0, 0x00, 0x00));
  }
  // Every button and mark whose caption is terse or long says what it does.
  void terseOrLongCaptionsHaveTooltips() {
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      if (button->objectName().isEmpty()) continue;
      const bool terse = button->text().size() <= 10;
      const bool long_ = button->text().size() >= 20;
      if (terse || long_)
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName() + u" \""_s + button->text() + u'"'));
    }
    for (const char16_t* mark : {u"Panel7", u"Panel5", u"Panel8", u"Panel6"})
      QVERIFY(!widget<QLabel>(QString::fromUtf16(mark))->toolTip().isEmpty());
    QCOMPARE(widget<QPushButton>(u"Button6"_s)->toolTip(), u"Bytter om på navnene i NS"_s);
  }
  // F1 shows the help page in a window of the program, not modal.
  void f1ShowsTheHelpPage() {
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    QDialog* help = window_->findChild<QDialog*>(u"HelpWindow"_s);
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowTitle(), u"Hjælp til Trumfelo"_s);
    QVERIFY(help->findChild<QTextBrowser*>()->toPlainText().contains(u"Tastaturgenveje"_s));
  }
};

QTEST_MAIN(QtSkinTest)
#include "qt_skin_test.moc"
