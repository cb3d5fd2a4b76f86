#pragma once
// Reading PBN text: a file into its games, and one game's text into its tags,
// sections, commentary and problems. Reading never fails as a whole: what a
// game could not read is a problem of that game, with its line. The time is
// linear in the length of the text.

#include <functional>

#include <QByteArray>
#include <QString>

#include "handrecord/pbn_file.h"

namespace handrecord {

// The games of a file's bytes (UTF-8 with or without BOM, else ISO 8859-1).
// No games when the text holds no tag pair at all.
PbnFile readPbnBytes(const QByteArray& bytes);

// The games of a text (a pasted text, say); its format is UTF-8 without BOM
// and the text's first line break.
PbnFile readPbnText(const QString& text);

// The same, handing each game to `whole` as soon as it is read whole (its
// source included), in the order of the file: what is made of a game there
// is made while the game is fresh in memory.
using WholeGame = std::function<void(const PbnGame&)>;
PbnFile readPbnBytes(const QByteArray& bytes, const WholeGame& whole);
PbnFile readPbnText(const QString& text, const WholeGame& whole);

// One game's text read on its own: `firstLine` is the line of the file it
// starts on, `previous` the game before it (for "#" values) or nullptr.
PbnGame readPbnGame(const QString& source, int firstLine, const PbnGame* previous);

// The tokens of the tag's section, in order, with their lines: words, calls
// and cards as written, strings without quotes and unescaped.
QList<PbnToken> sectionTokens(const PbnGame& game, const PbnTag& tag);

// Resolves the "#" values of the games from index `from` on again, each from
// the game before it: needed after a game's tags have changed.
void resolveRepeatedValues(PbnFile& file, qsizetype from);

// The text of the whole file, every game as its source stands.
QString pbnFileText(const PbnFile& file);

// The bytes of the whole file in its own format: the bytes read when no game
// has changed.
QByteArray pbnFileBytes(const PbnFile& file);

}  // namespace handrecord
