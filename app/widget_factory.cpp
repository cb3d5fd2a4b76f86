#include "app/widget_factory.h"

#include "publish/diagram_font.h"

#include <limits>

#include <QFontDatabase>
#include <QStringList>

#include "form/control_table.h"

namespace qtskin {

QString tableText(const char* name) {
  const form::ControlSpec* spec = form::findControl(name);
  return spec ? form::initialText(*spec) : QString();
}

QLabel* makeLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(tableText(name), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QLineEdit* makeEdit(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(tableText(name), parent);
  edit->setObjectName(QString::fromLatin1(name));
  // No length limit of the toolkit's own: a field holds what is written to it.
  edit->setMaxLength(std::numeric_limits<int>::max());
  return edit;
}

QPlainTextEdit* makeMemo(const char* name, QWidget* parent) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setPlainText(tableText(name));
  memo->setTabChangesFocus(true);
  return memo;
}

static void setToolTip(QWidget* widget, const char* name) {
  if (const char16_t* tip = form::toolTip(name)) widget->setToolTip(QString::fromUtf16(tip));
}

QPushButton* makeButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(tableText(name), parent);
  button->setObjectName(QString::fromLatin1(name));
  setToolTip(button, name);
  return button;
}

QCheckBox* makeCheckBox(const char* name, QWidget* parent) {
  auto* box = new QCheckBox(tableText(name), parent);
  box->setObjectName(QString::fromLatin1(name));
  const form::ControlSpec* spec = form::findControl(name);
  box->setChecked(spec && spec->checked);
  return box;
}

QScrollArea* scrollablePage(QWidget* content) {
  auto* page = new QScrollArea(content->parentWidget());
  page->setObjectName(content->objectName());
  content->setObjectName(QString());
  page->setFrameShape(QFrame::NoFrame);
  page->setWidgetResizable(true);
  page->setWidget(content);
  return page;
}

QLabel* makeMark(const char* name, QWidget* parent) {
  QLabel* mark = makeLabel(name, parent);
  mark->setFrameShape(QFrame::Panel);
  mark->setFrameShadow(QFrame::Raised);
  mark->setAlignment(Qt::AlignCenter);
  mark->setFixedSize(24, 24);
  mark->setCursor(Qt::PointingHandCursor);
  setToolTip(mark, name);
  return mark;
}

// The first of families that is installed (the font matcher tries them in
// order), else the system's font of the kind hint names.
static QFont firstInstalled(const QStringList& families, QFont::StyleHint hint, int points) {
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(hint);
  font.setPointSize(points);
  return font;
}

// The one monospaced font of the program, shared with the diagram pictures.
QFont monospaceFont() { return publish::diagramFont(); }

QFont windowFont() {
  return firstInstalled({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
                        QFont::SansSerif, 9);
}

}  // namespace qtskin
