#include "handrecord/pbn_reader.h"

#include <QHash>

#include "handrecord/pbn_escape.h"
#include "handrecord/pbn_lexis.h"
#include "handrecord/pbn_messages.h"

namespace handrecord {

using namespace lexis;

namespace {

// Where a game's text starts in the file, and whether it holds a tag pair.
struct Block {
  qsizetype start = 0;
  int firstLine = 0;
  bool hasTag = false;
};

// True when the line after the break at `at` starts with '[' after blanks.
bool nextLineOpensTag(const QString& s, qsizetype at) {
  qsizetype i = afterBreak(s, at);
  while (i < s.size() && isBlank(s[i])) ++i;
  return i < s.size() && s[i] == u'[';
}

// Splits a text into blocks of lines separated by empty lines; an empty line
// inside a commentary {…} separates nothing unless a tag pair starts the line
// after it (the commentary is then broken and the next game begins there).
QList<Block> blocksOf(const QString& s) {
  QList<Block> blocks;
  bool inBrace = false, inBlock = false;
  int line = 1;
  for (qsizetype pos = 0; pos < s.size(); ++line) {
    const qsizetype end = lineEnd(s, pos);
    const bool blank = isBlankLine(s, pos, end);
    qsizetype i = pos;
    if (inBrace && blank && nextLineOpensTag(s, end)) {
      inBrace = false;
      inBlock = false;
      i = end;
    } else if (!inBrace && blank) {
      inBlock = false;
      i = end;
    } else if (!inBrace && s[pos] == u'%') {
      i = end;
    } else if (!inBrace && !inBlock) {
      blocks.append({pos, line, false});
      inBlock = true;
    }
    while (i < end) {
      if (inBrace) {
        while (i < end && s[i] != u'}') ++i;
        if (i < end) {
          inBrace = false;
          ++i;
        }
        continue;
      }
      const QChar c = s[i];
      if (c == u'"') {
        const qsizetype after = stringEnd(s, i);
        i = after < 0 ? end : after;
      } else if (c == u';') {
        i = end;
      } else if (c == u'{') {
        inBrace = true;
        ++i;
      } else {
        if (c == u'[' && !blocks.isEmpty()) blocks.last().hasTag = true;
        ++i;
      }
    }
    pos = afterBreak(s, end);
  }
  return blocks;
}

using TagValues = QHash<QString, QString>;

// The value of the first tag of each name.
TagValues valuesOf(const PbnGame& game) {
  TagValues values;
  values.reserve(game.tags.size());
  for (const PbnTag& tag : game.tags)
    if (!values.contains(tag.name)) values.insert(tag.name, tag.value);
  return values;
}

class GameReader {
 public:
  GameReader(const QString& source, int firstLine, const TagValues* previous, PbnGame& game)
      : s_(source), line_(firstLine), previous_(previous), game_(game) {}

  void read() {
    game_.contentEnd = s_.size();
    bool lineStart = true;
    while (i_ < s_.size()) {
      if (lineStart) {
        lineStart = false;
        const qsizetype end = lineEnd(s_, i_);
        if (isBlankLine(s_, i_, end)) {
          game_.contentEnd = i_;
          return;
        }
        if (s_[i_] == u'%') {
          game_.percentLines.append(s_.sliced(i_, end - i_));
          i_ = end;
          continue;
        }
      }
      const QChar c = s_[i_];
      if (isLineBreak(c)) {
        i_ = afterBreak(s_, i_);
        ++line_;
        lineStart = true;
      } else if (isBlank(c)) {
        ++i_;
      } else if (c == u';') {
        const qsizetype end = lineEnd(s_, i_);
        game_.commentary.append({s_.sliced(i_ + 1, end - i_ - 1).trimmed(), line_});
        i_ = end;
      } else if (c == u'{') {
        readCommentary();
      } else if (c == u'[') {
        readTag();
      } else if (c == u'"') {
        readQuotedToken();
      } else {
        readToken();
      }
    }
  }

 private:
  void problem(int line, const QString& text) { game_.problems.append({line, text}); }

  void skipLine() { i_ = lineEnd(s_, i_); }

  void readCommentary() {
    const int startLine = line_;
    const qsizetype start = i_ + 1;
    qsizetype i = start;
    while (i < s_.size() && s_[i] != u'}') {
      if (isLineBreak(s_[i])) {
        i = afterBreak(s_, i);
        ++line_;
      } else {
        ++i;
      }
    }
    game_.commentary.append({s_.sliced(start, i - start), startLine});
    if (i >= s_.size()) problem(startLine, messages::brokenCommentary());
    i_ = i < s_.size() ? i + 1 : i;
  }

  void skipBlanks() {
    while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
  }

  void readTag() {
    PbnTag tag;
    tag.start = i_;
    tag.line = line_;
    ++i_;
    skipBlanks();
    const qsizetype nameStart = i_;
    while (i_ < s_.size() && (s_[i_].isLetterOrNumber() || s_[i_] == u'_') && s_[i_].unicode() < 128) ++i_;
    tag.name = s_.sliced(nameStart, i_ - nameStart);
    skipBlanks();
    if (tag.name.isEmpty() || i_ >= s_.size() || s_[i_] != u'"') {
      problem(tag.line, messages::brokenTag());
      return skipLine();
    }
    const qsizetype after = stringEnd(s_, i_);
    if (after < 0) {
      problem(tag.line, messages::brokenString());
      return skipLine();
    }
    tag.rawValue = unescapePbn(QStringView(s_).sliced(i_ + 1, after - i_ - 2));
    i_ = after;
    skipBlanks();
    if (i_ >= s_.size() || s_[i_] != u']') {
      problem(tag.line, messages::brokenTag());
      return skipLine();
    }
    ++i_;
    tag.end = tag.dataEnd = i_;
    tag.value = tag.rawValue == u"#" ? (previous_ ? previous_->value(tag.name) : QString()) : tag.rawValue;
    game_.tags.append(tag);
  }

  void addData(const PbnToken& token) {
    if (game_.tags.isEmpty()) return;  // nothing before the first tag carries a section
    game_.tags.last().data.append(token);
    game_.tags.last().dataEnd = i_;
  }

  void readQuotedToken() {
    const qsizetype after = stringEnd(s_, i_);
    if (after < 0) {
      problem(line_, messages::brokenString());
      return skipLine();
    }
    const QString value = unescapePbn(QStringView(s_).sliced(i_ + 1, after - i_ - 2));
    i_ = after;
    addData({value, line_, true});
  }

  void readToken() {
    const qsizetype start = i_;
    while (i_ < s_.size()) {
      const QChar c = s_[i_];
      if (c.unicode() <= u' ' || c == u'[' || c == u'{' || c == u';' || c == u'"') break;
      ++i_;
    }
    addData({s_.sliced(start, i_ - start), line_, false});
  }

  const QString& s_;
  qsizetype i_ = 0;
  int line_;
  const TagValues* previous_;
  PbnGame& game_;
};

}  // namespace

namespace {

PbnGame readGame(const QString& source, int firstLine, const TagValues* previous) {
  PbnGame game;
  game.source = source;
  game.firstLine = firstLine;
  GameReader(game.source, firstLine, previous, game).read();
  return game;
}

}  // namespace

PbnGame readPbnGame(const QString& source, int firstLine, const PbnGame* previous) {
  const TagValues values = previous ? valuesOf(*previous) : TagValues();
  return readGame(source, firstLine, previous ? &values : nullptr);
}

PbnFile readPbnText(const QString& text) {
  PbnFile file;
  file.format.lineBreak = firstLineBreak(text);
  QList<Block> games;
  for (const Block& block : blocksOf(text))
    if (block.hasTag) games.append(block);
  file.header = games.isEmpty() ? text : text.first(games.first().start);
  file.games.reserve(games.size());
  TagValues previous;
  for (qsizetype g = 0; g < games.size(); ++g) {
    const qsizetype end = g + 1 < games.size() ? games[g + 1].start : text.size();
    file.games.append(readGame(text.sliced(games[g].start, end - games[g].start), games[g].firstLine,
                               g > 0 ? &previous : nullptr));
    previous = valuesOf(file.games.last());
  }
  return file;
}

PbnFile readPbnBytes(const QByteArray& bytes) {
  DecodedText decoded = decodePbnBytes(bytes);
  PbnFile file = readPbnText(decoded.text);
  file.format = decoded.format;
  return file;
}

void resolveRepeatedValues(PbnFile& file, qsizetype from) {
  from = qMax<qsizetype>(from, 0);
  TagValues previous = from > 0 && from <= file.games.size() ? valuesOf(file.games[from - 1]) : TagValues();
  for (qsizetype g = from; g < file.games.size(); ++g) {
    for (PbnTag& tag : file.games[g].tags)
      if (tag.rawValue == u"#") tag.value = g > 0 ? previous.value(tag.name) : QString();
    previous = valuesOf(file.games[g]);
  }
}

QString pbnFileText(const PbnFile& file) {
  qsizetype size = file.header.size();
  for (const PbnGame& game : file.games) size += game.source.size();
  QString text;
  text.reserve(size);
  text += file.header;
  for (const PbnGame& game : file.games) text += game.source;
  return text;
}

QByteArray pbnFileBytes(const PbnFile& file) { return encodePbnText(pbnFileText(file), file.format); }

const PbnTag* PbnGame::tag(const QString& name) const {
  for (const PbnTag& t : tags)
    if (t.name == name) return &t;
  return nullptr;
}

QString PbnGame::tagValue(const QString& name) const {
  const PbnTag* t = tag(name);
  return t ? t->value : QString();
}

}  // namespace handrecord
