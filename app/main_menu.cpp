#include "app/main_menu.h"

#include <QAction>
#include <QMenu>

#include "form/control_table.h"

namespace qtskin {

void buildMainMenu(QMenuBar* bar) {
  // Items that carry a tick at some time: shown with a tick box.
  static const char* const tickable[] = {"NV1", "N1", "Dansk1", "j1", "Hndpenkeltlinie1", "est2"};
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
    }
  }
}

}  // namespace qtskin
