#include "app/main_window.h"

#include "form/component_names.h"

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
  setObjectName(QString::fromLatin1(component::MainWindow));
  setWindowTitle(tableText(component::MainWindow));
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
  pages->setObjectName(QString::fromLatin1(component::Pages));

  auto* journalist = new QWidget(pages);
  journalist->setObjectName(QString::fromLatin1(component::JournalistTab));
  auto* split = new QHBoxLayout(journalist);
  split->setContentsMargins(2, 2, 2, 2);

  auto* left = new QTabWidget(journalist);
  left->setObjectName(QString::fromLatin1(component::DiagramPages));
  left->setFixedWidth(526);
  left->addTab(buildDiagramTab(left), tableText(component::DiagramTab));
  split->addWidget(left);

  auto* right = new QTabWidget(journalist);
  right->setObjectName(QString::fromLatin1(component::ArticlePages));
  right->addTab(buildArticleTab(right), tableText(component::ArticleTab));
  right->addTab(buildPbnTab(right), tableText(component::PbnTab));
  right->addTab(buildHtmlTab(right), tableText(component::HtmlTab));
  split->addWidget(right, 1);

  pages->addTab(journalist, tableText(component::JournalistTab));
  pages->addTab(buildDealerTab(pages), tableText(component::DealerTab));
  auto* system = new QWidget(pages);
  system->setObjectName(QString::fromLatin1(component::SystemTab));
  pages->addTab(system, tableText(component::SystemTab));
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
