#pragma once
// The article pane on the "Tekst" tab: the text diagram at the caret,
// preformatted blocks, card symbols, HTML to the clipboard, the option ticks
// of the "Tekst" menu and the font size.

#include <functional>

#include <QStringList>

#include "deal/diagram_snapshot.h"
#include "ui/controls.h"
#include "ui/platform.h"

namespace article {

struct PaneControls {
  ui::TextControl& article;
  ui::TextControl& fileNameLine;
  // "Spil/Giver/Zone indsat i diagram" and "Solohånd på enkelt linie".
  ui::MenuItem& boardInDiagramOption;
  ui::MenuItem& soloOnOneLineOption;
  // "Double dummy under diagrammet".
  ui::MenuItem& doubleDummyOption;
  // The main window, whose font follows the "Font" menu.
  ui::Window& mainWindow;
};

// What the pane needs of the rest of the window.
struct PaneLinks {
  // What the Diagram tab shows now.
  std::function<deal::DiagramSnapshot()> diagramSnapshot;
  // The auction memo follows the article's font size.
  std::function<void(int points)> setAuctionFontSize;
  // The double-dummy table and par lines of the shown deal, waiting for a
  // running analysis; none when the deal is not complete.
  std::function<QStringList()> doubleDummyLines;
};

class ArticlePane {
 public:
  ArticlePane(PaneControls controls, PaneLinks links, ui::Clipboard& clipboard,
              ui::MessageSink& messages)
      : c_(controls), links_(std::move(links)), clipboard_(clipboard), messages_(messages) {}

  // "Indsæt diagram": the text diagram replaces the selection, in its own
  // preformatted block.
  void insertDiagram();
  // "Præformattér markeret tekst": the selection in its own preformatted block.
  void preformatSelection();
  // Every paragraph of the article preformatted.
  void preformatWholeArticle();
  // "Send html-kode til clipboard".
  void copyHtml();
  // "Indsæt korttegn": suit letters before card letters become suit symbols.
  void insertCardSymbols();
  // The article changed: an empty article has no file.
  void articleChanged();
  void toggleBoardInDiagram();
  void toggleSoloOnOneLine();
  void toggleDoubleDummy();
  // The "Font" menu: the window, the auction and the article.
  void setFontSize(int points);

  QString articleText() const { return c_.article.text(); }

  // The lines of the text diagram of what the Diagram tab shows, framed by
  // "<pre>" and "</pre>"; none after a message, which is shown here.
  QStringList textDiagramLines();

 private:
  void rebuildAroundSelection(const QStringList& diagram);

  PaneControls c_;
  PaneLinks links_;
  ui::Clipboard& clipboard_;
  ui::MessageSink& messages_;
};

}  // namespace article
