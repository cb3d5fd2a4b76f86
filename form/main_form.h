#pragma once
// The composition root: makes the areas of the window, hands each the
// controls it works on (by the binding table) and the platform services it
// needs, and connects every event of a control to its area's operation.

#include "article/article_files.h"
#include "article/article_pane.h"
#include "dealer/dealer_tab.h"
#include "diagram/auction_editor.h"
#include "diagram/diagram_panel.h"
#include "help/help_menu.h"
#include "import/clipboard_import.h"
#include "ui/controls.h"
#include "ui/platform.h"

class MainForm {
 public:
  // Both references must outlive the form.
  MainForm(ui::ControlSet& controls, ui::Platform& platform);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // Asked before the main window closes; false keeps it open.
  bool mayClose() { return articleFiles.mayClose(); }

  // The areas, in the order they are made (each may use those above it).
  diagram::AuctionEditor auction;
  diagram::DiagramPanel panel;
  import::ClipboardImport clipboardImport;
  article::ArticlePane articlePane;
  article::ArticleFiles articleFiles;
  dealer::DealerTab dealerTab;
  help::HelpMenu helpMenu;
};
