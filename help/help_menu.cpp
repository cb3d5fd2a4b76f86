#include "help/help_menu.h"

#include <QString>

namespace help {

const char16_t* const UserGuideUrl = u"https://www.zuruvaz.dk/?page_id=2";

void HelpMenu::openUserGuide() { browser_.openUrl(QString::fromUtf16(UserGuideUrl)); }

void HelpMenu::showNews() { windows_.showNewsWindow(); }

}  // namespace help
