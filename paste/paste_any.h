#pragma once
// "Indsæt spil fra clipboard (alle formater)": the clipboard's text read by
// every reader the program has (PBN, LIN, handviewer links, free-text
// diagrams). One game is loaded into the Diagram tab; several fill the
// "PBN" tab's list and the first is loaded; anything else changes nothing
// and says why in one message.

#include <functional>

#include "deal/game_contents.h"
#include "handrecord/hand_record_tab.h"
#include "ui/platform.h"

namespace paste {

class PasteAny {
 public:
  PasteAny(handrecord::HandRecordTab& records,
           std::function<void(const deal::GameContents&)> showGame, ui::Clipboard& clipboard,
           ui::MessageSink& messages)
      : records_(records), showGame_(std::move(showGame)), clipboard_(clipboard), messages_(messages) {}

  void pasteAnything();

 private:
  void pastePbn(const QString& text);

  handrecord::HandRecordTab& records_;
  std::function<void(const deal::GameContents&)> showGame_;
  ui::Clipboard& clipboard_;
  ui::MessageSink& messages_;
};

}  // namespace paste
