#include "form/binding_table.h"

#include <cstdio>
#include <cstdlib>

#include "deal/numbering.h"
#include "form/main_form.h"

namespace form {
namespace {

template <typename T>
T& require(T* control, const char* name) {
  if (!control) {
    std::fprintf(stderr, "trumfelo: the window has no control %s\n", name);
    std::abort();
  }
  return *control;
}

ui::TextControl& text(ui::ControlSet& set, const char* name) {
  return require(set.text(QString::fromLatin1(name)), name);
}
ui::Label& label(ui::ControlSet& set, const char* name) {
  return require(set.label(QString::fromLatin1(name)), name);
}
ui::Panel& panel(ui::ControlSet& set, const char* name) {
  return require(set.panel(QString::fromLatin1(name)), name);
}
ui::MenuItem& menuItem(ui::ControlSet& set, const char* name) {
  return require(set.menuItem(QString::fromLatin1(name)), name);
}

// The sixteen suit fields: [player 1..4 (N, V, Ø, S)][display row 1..4 (♠ ♥ ♦ ♣)].
constexpr const char* kSuitFields[5][5] = {
    {},
    {nullptr, "Edit17", "Edit18", "Edit19", "Edit20"},
    {nullptr, "Edit21", "Edit22", "Edit23", "Edit24"},
    {nullptr, "Edit25", "Edit26", "Edit27", "Edit28"},
    {nullptr, "Edit29", "Edit30", "Edit31", "Edit32"},
};

// The compass marks by player: N, V, Ø, S.
constexpr const char* kMarks[5] = {nullptr, "Panel7", "Panel5", "Panel8", "Panel6"};

// Clicks on buttons, marks and menu items. Menu items not listed do nothing
// at all, not even change their tick.
struct Click {
  const char* name;
  void (*run)(MainForm& form);
};

const Click kClicks[] = {
    // Diagram tab.
    {"Button16", [](MainForm& f) { f.clipboardImport.pasteDeal(); }},
    {"Button7", [](MainForm& f) { f.panel.clearInfo(); }},
    {"Button8", [](MainForm& f) { f.panel.rotateDeal(); }},
    {"Button10", [](MainForm& f) { f.panel.dealMissingCards(); }},
    {"Button9", [](MainForm& f) { f.panel.clearDeal(); }},
    {"Button6", [](MainForm& f) { f.panel.swapNorthSouthNames(); }},
    {"Button4", [](MainForm& f) { f.panel.swapEastWestNames(); }},
    {"Panel7", [](MainForm& f) { f.panel.toggleMark(deal::North); }},
    {"Panel5", [](MainForm& f) { f.panel.toggleMark(deal::West); }},
    {"Panel8", [](MainForm& f) { f.panel.toggleMark(deal::East); }},
    {"Panel6", [](MainForm& f) { f.panel.toggleMark(deal::South); }},
    // "Tekst" tab.
    {"Button11", [](MainForm& f) { f.articlePane.insertDiagram(); }},
    {"Button13", [](MainForm& f) { f.articlePane.insertCardSymbols(); }},
    {"Button14", [](MainForm& f) { f.articlePane.preformatSelection(); }},
    {"Button12", [](MainForm& f) { f.articlePane.copyHtml(); }},
    {"ImageCopy", [](MainForm& f) { f.publishing.copyPicture(); }},
    {"ImageSave", [](MainForm& f) { f.publishing.savePicture(); }},
    // Dealer tab.
    {"Button5", [](MainForm& f) { f.dealerTab.analyseConstraintLines(); }},
    {"Button1", [](MainForm& f) { f.dealerTab.testNumberLines(); }},
    // Menus.
    {"bn1", [](MainForm& f) { f.articleFiles.openArticle(); }},
    {"Gem1", [](MainForm& f) { f.articleFiles.saveArticle(); }},
    {"Gemsom1", [](MainForm& f) { f.articleFiles.saveArticleAs(); }},
    {"Afslut1", [](MainForm& f) { f.articleFiles.quit(); }},
    {"NV1", [](MainForm& f) { f.panel.chooseReadingOrder(); }},
    {"N1", [](MainForm& f) { f.panel.chooseCompassOrder(); }},
    {"Bytgulmarkeredehnder1", [](MainForm& f) { f.panel.swapMarkedHands(); }},
    {"j1", [](MainForm& f) { f.articlePane.toggleBoardInDiagram(); }},
    {"Hndpenkeltlinie1", [](MainForm& f) { f.articlePane.toggleSoloOnOneLine(); }},
    {"Hjlp2", [](MainForm& f) { f.helpMenu.openUserGuide(); }},
    {"Nyhederprogrammeringslog1", [](MainForm& f) { f.helpMenu.showNews(); }},
    {"N101", [](MainForm& f) { f.articlePane.setFontSize(10); }},
    {"N102", [](MainForm& f) { f.articlePane.setFontSize(12); }},
    {"est2", [](MainForm& f) { f.dealerTab.toggleRecordMemo(); }},
    {"PasteAny", [](MainForm& f) { f.pasteAny.pasteAnything(); }},
    {"TextDoubleDummy", [](MainForm& f) { f.articlePane.toggleDoubleDummy(); }},
    // "PBN" tab.
    {"PbnOpen", [](MainForm& f) { f.records.openRecordFile(); }},
    {"PbnPaste", [](MainForm& f) { f.pasteAny.pasteAnything(); }},
    {"PbnCopy", [](MainForm& f) { f.records.copyGame(); }},
    {"PbnAppend", [](MainForm& f) { f.records.appendGame(); }},
    {"PbnSaveAll", [](MainForm& f) { f.records.saveAllGames(); }},
    {"PbnAnalyse", [](MainForm& f) { f.batchAnalysis.analyseAllGames(); }},
};

// The click handler of a button, mark or menu item by name.
std::function<void()>& clickHandler(ui::ControlSet& set, const char* name) {
  const QString key = QString::fromLatin1(name);
  if (ui::Button* button = set.button(key)) return button->onClick;
  if (ui::Panel* mark = set.panel(key)) return mark->onClick;
  return menuItem(set, name).onClick;
}

}  // namespace

diagram::AuctionControls auctionControls(ui::ControlSet& set) {
  return {.auction = text(set, "Memo8"), .notes = text(set, "Memo9")};
}

diagram::PanelControls panelControls(ui::ControlSet& set) {
  diagram::PanelControls c;
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row) c.suitFields[player][row] = &text(set, kSuitFields[player][row]);
  c.boardNumber = &text(set, "Edit37");
  c.dealerZone = &text(set, "Edit38");
  c.date = &text(set, "Edit33");
  c.event = &text(set, "Edit34");
  c.northSouthNames = &text(set, "Edit35");
  c.eastWestNames = &text(set, "Edit36");
  c.auctionHeadings = {&label(set, "Label1"), &label(set, "Label2"), &label(set, "Label3"),
                       &label(set, "Label4")};
  for (int player = deal::North; player <= deal::South; ++player)
    c.marks[player] = &panel(set, kMarks[player]);
  c.importTrace = &text(set, "Memo3");
  c.readingOrderOption = &menuItem(set, "NV1");
  c.compassOrderOption = &menuItem(set, "N1");
  return c;
}

article::PaneControls articlePaneControls(ui::ControlSet& set) {
  return {.article = text(set, "Memo2"),
          .fileNameLine = text(set, "Edit1"),
          .boardInDiagramOption = menuItem(set, "j1"),
          .soloOnOneLineOption = menuItem(set, "Hndpenkeltlinie1"),
          .doubleDummyOption = menuItem(set, "TextDoubleDummy"),
          .mainWindow = mainWindow(set)};
}

article::FileControls articleFileControls(ui::ControlSet& set) {
  return {.article = text(set, "Memo2"), .fileNameLine = text(set, "Edit1")};
}

dealer::TabControls dealerTabControls(ui::ControlSet& set) {
  return {.constraintLines = text(set, "Memo1"),
          .lineCount = text(set, "Edit3"),
          .output = text(set, "Memo10"),
          .showRecordOption = menuItem(set, "est2")};
}

publish::PublishingControls publishingControls(ui::ControlSet& set) {
  return {.preview = label(set, "HtmlPreview")};
}

analysis::ViewControls doubleDummyControls(ui::ControlSet& set) {
  return {.table = label(set, "DdTable"), .par = label(set, "DdPar")};
}

handrecord::TabControls recordTabControls(ui::ControlSet& set) {
  return {.games = require(set.list(QStringLiteral("PbnBoards")), "PbnBoards")};
}

ui::Window& mainWindow(ui::ControlSet& set) { return require(set.window(QStringLiteral("Form1")), "Form1"); }
ui::Window& newsWindow(ui::ControlSet& set) { return require(set.window(QStringLiteral("Form2")), "Form2"); }

void bindEvents(ui::ControlSet& set, MainForm& form) {
  MainForm* f = &form;
  for (int player = deal::North; player <= deal::South; ++player)
    for (int row = 1; row <= 4; ++row)
      text(set, kSuitFields[player][row]).onChange = [f, player, row] {
        f->panel.editSuitField(player, row);
        f->afterEvent();
      };

  ui::TextControl& dealerZone = text(set, "Edit38");
  dealerZone.onChange = [f] {
    f->panel.editDealerZone();
    f->afterEvent();
  };
  dealerZone.onEnter = [f] {
    f->panel.enterDealerZone();
    f->afterEvent();
  };

  ui::TextControl& auction = text(set, "Memo8");
  auction.onKeyPress = [f](QChar& key) { f->auction.filterKey(key); };
  auction.onKeyUp = [f](ui::Key key) { f->auction.keyReleased(key); };
  auction.onChange = [f] { f->auction.auctionChanged(); };

  text(set, "Memo2").onChange = [f] {
    f->articlePane.articleChanged();
    f->publishing.articleChanged();
  };

  require(set.list(QStringLiteral("PbnBoards")), "PbnBoards").onChoose = [f](int row) {
    f->records.chooseGame(row);
    f->afterEvent();
  };

  for (const Click& click : kClicks)
    clickHandler(set, click.name) = [f, run = click.run] {
      run(*f);
      f->afterEvent();
    };
}

}  // namespace form
