#include "app/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "form/control_table.h"

namespace qtskin {

void buildMainMenu(QMenuBar* bar) {
  // Items that carry a tick at some time: shown with a tick box.
  static const char* const tickable[] = {"NV1",  "N1",   "Dansk1",         "j1",
                                         "Hndpenkeltlinie1", "est2", "TextDoubleDummy"};
  // The keyboard shortcuts every desktop program has, shown in the menus.
  static const struct {
    const char* name;
    QKeySequence keys;
  } shortcuts[] = {
      {"bn1", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Gem1", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Gemsom1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"Afslut1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"Hjlp2", QKeySequence(Qt::Key_F1)},
      {"PasteAny", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
  };
  QMenu* menu = nullptr;
  for (const form::ControlSpec& spec : form::controlTable()) {
    if (spec.kind == form::ControlKind::Menu) {
      menu = bar->addMenu(QString::fromUtf16(spec.text));
      menu->setObjectName(QString::fromLatin1(spec.name));
    } else if (spec.kind == form::ControlKind::MenuItem && menu) {
      QAction* action = menu->addAction(QString::fromUtf16(spec.text));
      action->setObjectName(QString::fromLatin1(spec.name));
      for (const char* name : tickable)
        if (QByteArray(name) == spec.name) action->setCheckable(true);
      action->setChecked(spec.checked);
      for (const auto& shortcut : shortcuts)
        if (QByteArray(shortcut.name) == spec.name) action->setShortcut(shortcut.keys);
    }
  }
}

}  // namespace qtskin
