#pragma once
// A PBN file as read: the lines before the first game, then the games, each
// with the exact text it was read from and what that text holds.

#include <array>
#include <cstddef>

#include <QList>
#include <QString>
#include <QStringList>

#include "handrecord/pbn_game_text.h"
#include "handrecord/pbn_text_codec.h"

// Lists of the values below grow by moving their bytes: none of them points
// into itself.

namespace handrecord {

// A word, call, card or quoted string of a section, with its line.
struct PbnToken {
  QString text;      // a string's value without its quotes, unescaped
  int line = 0;
  bool quoted = false;

  friend bool operator==(const PbnToken&, const PbnToken&) = default;
};
}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::PbnToken, Q_RELOCATABLE_TYPE);
namespace handrecord {

// A tag pair and where the section of data that follows it (the calls after
// [Auction], the cards after [Play], the rows of a table) ends, if it has
// one; sectionTokens reads the section.
struct PbnTag {
  QString name;
  QString value;  // unescaped; a "#" resolved from the previous game
  bool repeated = false;  // written as "#"
  int line = 0;
  // Offsets in the game's source: the '[', just after the ']', and just after
  // the last token of its section (== end without one).
  qsizetype start = 0;
  qsizetype end = 0;
  qsizetype dataEnd = 0;

  // The value unescaped as written ("#" stays "#").
  QString rawValue() const { return repeated ? QStringLiteral("#") : value; }

  friend bool operator==(const PbnTag&, const PbnTag&) = default;
};
}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::PbnTag, Q_RELOCATABLE_TYPE);
namespace handrecord {

// A commentary {…} or a rest of a line after ';', without its marks.
struct PbnCommentary {
  QString text;
  int line = 0;

  friend bool operator==(const PbnCommentary&, const PbnCommentary&) = default;
};
}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::PbnCommentary, Q_RELOCATABLE_TYPE);
namespace handrecord {

// Something of a game that could not be read, with its line in the file.
struct PbnProblem {
  int line = 0;
  QString text;  // what is wrong, in Danish, without board and line

  friend bool operator==(const PbnProblem&, const PbnProblem&) = default;
};
}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::PbnProblem, Q_RELOCATABLE_TYPE);
namespace handrecord {

struct PbnGame {
  // The exact text of the game: from its first line up to the first line of
  // the next game, the empty lines after it included.
  GameText source;
  int firstLine = 0;  // 1 = the first line of the file
  QList<PbnTag> tags;  // in the order of the text, repeated names included
  QList<PbnCommentary> commentary;
  QStringList percentLines;  // the '%' lines inside the game, '%' included
  QList<PbnProblem> problems;  // in the order found
  // The offset in source just after the game's last line of content (its
  // line break included when it has one); the empty lines and anything else
  // up to the next game follow it.
  qsizetype contentEnd = 0;
  // True when the program has edited the game's text since it was read.
  bool changed = false;

  // The first tag of that name (case-sensitive, as PBN names are); nullptr
  // when the game has none.
  const PbnTag* tag(const QString& name) const;
  // The value of the first tag of that name; "" when there is none.
  QString tagValue(const QString& name) const;
  // The same as a view into the tag, valid while the game is unchanged.
  QStringView tagView(const QString& name) const;

  // The first tag of each name, found in one pass over the tags: what a
  // reader that wants several tags of every game asks for. Names are compared
  // at their size and first letter before the whole name.
  template <std::size_t N>
  std::array<const PbnTag*, N> firstTags(const std::array<QStringView, N>& names) const {
    std::array<const PbnTag*, N> found{};
    std::size_t missing = N;
    for (const PbnTag& t : tags) {
      for (std::size_t i = 0; i < N; ++i) {
        const QStringView name = names[i];
        if (found[i] || t.name.size() != name.size()) continue;
        if (!name.isEmpty() && t.name.front() != name.front()) continue;
        if (t.name != name) continue;
        found[i] = &t;
        if (--missing == 0) return found;
        break;
      }
    }
    return found;
  }

  friend bool operator==(const PbnGame&, const PbnGame&) = default;
};
}  // namespace handrecord
Q_DECLARE_TYPEINFO(handrecord::PbnGame, Q_RELOCATABLE_TYPE);
namespace handrecord {

struct PbnFile {
  TextFormat format;
  QString header;  // everything before the first game
  QList<PbnGame> games;

  friend bool operator==(const PbnFile&, const PbnFile&) = default;
};

}  // namespace handrecord
