#include "handrecord/hand_record_tab.h"

#include <QFile>

#include "files/whole_file.h"
#include "handrecord/pbn_contents.h"
#include "handrecord/pbn_listing.h"
#include "handrecord/pbn_reader.h"
#include "handrecord/pbn_row.h"
#include "handrecord/pbn_writer.h"
#include "handrecord/record_messages.h"

using namespace Qt::StringLiterals;

namespace handrecord {

void HandRecordTab::openRecordFile() {
  const std::optional<QString> path = platform_.dialogs.openFile();
  if (path) openRecordPath(*path);
}

bool HandRecordTab::openRecordPath(const QString& path) {
  QString reason;
  const std::optional<QByteArray> bytes = files::readWholeFile(path, reason);
  if (!bytes) {
    platform_.messages.error(messages::readFailed(path, reason));
    return false;
  }
  PbnListing listing = listPbnBytes(*bytes);
  if (listing.file.games.isEmpty()) {
    platform_.messages.message(messages::noGameInFile(path));
    return false;
  }
  file_ = std::move(listing.file);
  c_.games.setRows(listing.rows);
  return true;
}

void HandRecordTab::showGames(const PbnFile& file) {
  file_ = file;
  fillList();
  if (!file_.games.isEmpty()) {
    c_.games.setCurrentRow(0);
    chooseGame(0);
  }
}

void HandRecordTab::fillList() {
  QStringList rows;
  rows.reserve(file_.games.size());
  for (const PbnGame& game : file_.games) rows << pbnRowText(game);
  c_.games.setRows(rows);
}

void HandRecordTab::gameChanged(qsizetype index) {
  if (index >= 0 && index < file_.games.size())
    c_.games.setRowText(int(index), pbnRowText(file_.games[index]));
}

void HandRecordTab::chooseGame(int row) {
  if (row < 0 || row >= file_.games.size()) return;
  const PbnContents read = gameContents(file_.games[row]);
  if (!read.message.isEmpty()) {
    platform_.messages.message(read.message);
    return;
  }
  links_.showGame(read.contents);
}

void HandRecordTab::copyGame() {
  platform_.clipboard.setText(pbnGameText(links_.diagramSnapshot().game));
}

std::optional<QString> HandRecordTab::askSavePath() {
  return platform_.dialogs.saveFile(u"PBN-fil"_s, u"*.pbn"_s, u"pbn"_s);
}

void HandRecordTab::appendGame() {
  const std::optional<QString> path = askSavePath();
  if (!path) return;
  QByteArray existing;
  QString reason;
  if (QFile::exists(*path)) {
    const std::optional<QByteArray> bytes = files::readWholeFile(*path, reason);
    if (!bytes) {
      platform_.messages.error(messages::readFailed(*path, reason));
      return;
    }
    existing = *bytes;
  }
  const QByteArray bytes = appendPbnGame(existing, links_.diagramSnapshot().game);
  if (!files::writeWholeFile(*path, bytes, reason))
    platform_.messages.error(messages::writeFailed(*path, reason));
}

void HandRecordTab::saveAllGames() {
  if (file_.games.isEmpty()) {
    platform_.messages.message(messages::emptyList());
    return;
  }
  const std::optional<QString> path = askSavePath();
  if (!path) return;
  QString reason;
  if (!files::writeWholeFile(*path, pbnFileBytes(file_), reason))
    platform_.messages.error(messages::writeFailed(*path, reason));
}

}  // namespace handrecord
