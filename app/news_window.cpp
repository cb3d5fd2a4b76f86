#include "app/news_window.h"

#include "form/component_names.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/widget_factory.h"
#include "form/control_table.h"

namespace qtskin {

QDialog* buildNewsWindow(QWidget* owner) {
  auto* window = new QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  window->setObjectName(QString::fromLatin1(component::NewsWindow));
  window->setWindowTitle(tableText(component::NewsWindow));
  window->setFont(windowFont());
  window->setFixedSize(682, 849);
  window->setModal(true);

  auto* memo = new QPlainTextEdit(window);
  memo->setObjectName(QString::fromLatin1(component::ConstraintLinesMemo));
  QStringList lines;
  for (const char16_t* line : form::newsLines()) lines << QString::fromUtf16(line);
  memo->setPlainText(lines.join(u'\n'));
  QPalette palette = memo->palette();
  palette.setColor(QPalette::Base, QColor(255, 255, 0));
  palette.setColor(QPalette::Text, Qt::black);
  memo->setPalette(palette);

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(memo);
  return window;
}

}  // namespace qtskin
