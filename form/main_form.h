#pragma once
// The composition root: makes the areas of the window, hands each the
// controls it works on (by the binding table) and the platform services it
// needs, and connects every event of a control to its area's operation.

#include "analysis/batch_analysis.h"
#include "analysis/double_dummy_view.h"
#include "article/article_files.h"
#include "article/article_pane.h"
#include "classic_paste/clipboard_import.h"
#include "dealer/dealer_tab.h"
#include "diagram/auction_editor.h"
#include "diagram/diagram_history.h"
#include "diagram/diagram_panel.h"
#include "handrecord/hand_record_tab.h"
#include "help/help_menu.h"
#include "paste/paste_any.h"
#include "publish/publishing.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include "workfiles/work_files.h"

class MainForm {
 public:
  // Both references must outlive the form.
  MainForm(ui::ControlSet& controls, ui::Platform& platform);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // A file named at start or dropped on the window: a file of hand records
  // (".pbn", ".lin") on the "PBN" tab, anything else as the article.
  void openFile(const QString& path);

  // Every random choice (the missing cards dealt, the deals of "Giv spil")
  // repeats from the seed.
  void seedRandom(std::uint64_t seed);

  // After every event: the double-dummy view follows what the Diagram tab
  // shows, the title's mark follows the article.
  void afterEvent();
  // Runs a command as one step of "Fortryd" (what was typed before it is a
  // step of its own), then afterEvent.
  template <typename Run>
  void command(Run&& run) {
    history.endStep();
    run();
    history.endStep();
    afterEvent();
  }
  // Returns when no analysis runs in the background (script mode shows only
  // finished results).
  void waitForBackgroundWork() {
    doubleDummy.waitForIdle();
    publishing.updatePreview();
  }

  // Asked before the main window closes; false keeps it open.
  bool mayClose() { return articleFiles.mayClose(); }

  // The areas, in the order they are made (each may use those above it).
  diagram::AuctionEditor auction;
  diagram::DiagramPanel panel;
  diagram::DiagramHistory history;
  analysis::DoubleDummyView doubleDummy;
  classic_paste::ClipboardImport clipboardImport;
  article::ArticlePane articlePane;
  article::ArticleFiles articleFiles;
  dealer::DealerTab dealerTab;
  help::HelpMenu helpMenu;
  handrecord::HandRecordTab records;
  paste::PasteAny pasteAny;
  workfiles::WorkFiles workFiles;
  publish::Publishing publishing;
  analysis::BatchAnalysis batchAnalysis;
};
