#include "app/main_window.h"

#include "app/record_tabs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

#include "app/diagram_tab.h"
#include "app/main_menu.h"
#include "app/news_window.h"
#include "app/side_tabs.h"
#include "app/widget_factory.h"

namespace qtskin {

MainWindow::MainWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(tableText("Form1"));
  setFont(windowFont());
  buildLayout();
  buildMainMenu(menuBar());
  newsWindow_ = buildNewsWindow(this);

  controls_ = std::make_unique<QtControlSet>(this, newsWindow_);
  platform_ = std::make_unique<QtPlatform>(this, newsWindow_);
  form_ = std::make_unique<MainForm>(*controls_, platform_->platform());
}

MainWindow::~MainWindow() {
  // The form's handlers must not run while the widgets go away.
  form_.reset();
}

void MainWindow::buildLayout() {
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));

  auto* journalist = new QWidget(pages);
  journalist->setObjectName(QStringLiteral("TabSheet1"));
  auto* split = new QHBoxLayout(journalist);
  split->setContentsMargins(2, 2, 2, 2);

  auto* left = new QTabWidget(journalist);
  left->setObjectName(QStringLiteral("PageControl2"));
  left->setFixedWidth(526);
  left->addTab(buildDiagramTab(left), tableText("TabSheet12"));
  split->addWidget(left);

  auto* right = new QTabWidget(journalist);
  right->setObjectName(QStringLiteral("PageControl3"));
  right->addTab(buildArticleTab(right), tableText("TabSheet9"));
  right->addTab(buildPbnTab(right), tableText("TabSheet10"));
  right->addTab(buildHtmlTab(right), tableText("TabSheet11"));
  split->addWidget(right, 1);

  pages->addTab(journalist, tableText("TabSheet1"));
  pages->addTab(buildDealerTab(pages), tableText("TabSheet7"));
  auto* system = new QWidget(pages);
  system->setObjectName(QStringLiteral("TabSheet8"));
  pages->addTab(system, tableText("TabSheet8"));
  setCentralWidget(pages);
}

void MainWindow::placeOnScreen() {
  resize(1095, 857 + menuBar()->sizeHint().height());
  if (QScreen* screen = this->screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

// The form decides, and lets a close that "Afslut" has already asked about through.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!form_->mayClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace qtskin
