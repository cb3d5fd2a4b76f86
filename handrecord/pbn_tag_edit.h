#pragma once
// Setting tags of a game read from a file (the double-dummy results, say)
// while every other byte of the game stays as read.

#include <QList>
#include <QString>
#include <QStringList>

#include "handrecord/pbn_file.h"

namespace handrecord {

struct PbnTagSetting {
  QString name;
  QString value;
  // The lines of the section that follows the tag (the rows of a table);
  // empty for a tag without one.
  QStringList section = {};
};

// Sets the tags on game `index` of the file. A tag the game has (its first
// of that name) is replaced in place: its tag pair, and the data after it
// when the setting has section lines. A new tag goes, with its section, on
// lines of its own right after the game's tags and before its auction or play
// section ([Auction] or [Play]), or after the game's last line of content
// when it has neither. New lines use the file's line break. The game is read
// again from its new text and marked changed; "#" values of the games after
// it are resolved again; their line numbers stay those of the file as read.
// False, and nothing changed, for an index out of range or when the new text
// would not read back with every old tag and the new values (a game ending in
// a commentary that never closes cannot take a new tag).
bool setPbnTags(PbnFile& file, qsizetype index, const QList<PbnTagSetting>& settings);

}  // namespace handrecord
