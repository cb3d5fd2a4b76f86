#include "paste/paste_any.h"

#include "handrecord/pbn_contents.h"
#include "handrecord/pbn_reader.h"
#include "handrecord/pbn_writer.h"
#include "handrecord/pbn_messages.h"
#include "paste/paste_reader.h"

namespace paste {

void PasteAny::pasteAnything() {
  const QString text = clipboard_.text();
  if (looksLikePbn(text)) return pastePbn(text);

  const PasteReading read = readPastedText(text);
  if (read.games.isEmpty()) {
    messages_.message(read.problem);
    return;
  }
  if (read.games.size() == 1) return showGame_(read.games.front());

  // Several games go to the list as PBN, as if a file of them had been opened.
  QString pbn;
  for (const deal::GameContents& game : read.games) pbn += handrecord::pbnGameText(game) + QStringLiteral("\r\n");
  records_.showGames(handrecord::readPbnText(pbn));
}

void PasteAny::pastePbn(const QString& text) {
  const handrecord::PbnFile file = handrecord::readPbnText(text);
  if (file.games.size() > 1) return records_.showGames(file);
  if (file.games.isEmpty()) {
    messages_.message(handrecord::messages::noGame());
    return;
  }
  const handrecord::PbnContents one = handrecord::gameContents(file.games.front());
  if (!one.message.isEmpty()) {
    messages_.message(one.message);
    return;
  }
  showGame_(one.contents);
}

}  // namespace paste
