#pragma once
// The "Hjælp" menu: the user guide in the browser and the news window.

#include "ui/platform.h"

namespace help {

// The address of the user guide.
extern const char16_t* const UserGuideUrl;

class HelpMenu {
 public:
  HelpMenu(ui::Browser& browser, ui::WindowHost& windows) : browser_(browser), windows_(windows) {}

  // "Brugsvejledning".
  void openUserGuide();
  // "Nyheder/programmeringslog": the news window, modal.
  void showNews();

 private:
  ui::Browser& browser_;
  ui::WindowHost& windows_;
};

}  // namespace help
