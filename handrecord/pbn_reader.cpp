#include "handrecord/pbn_reader.h"

#include <optional>

#include <QHash>

#include "handrecord/pbn_escape.h"
#include "handrecord/pbn_lexis.h"
#include "handrecord/pbn_messages.h"

namespace handrecord {

using namespace lexis;

namespace {

using TagValues = QHash<QString, QString>;

// The name of a tag, shared with every other tag of a common name so that
// reading a file does not allocate it again for each game.
QString tagName(QStringView name) {
  static const QString common[] = {
      QStringLiteral("Event"), QStringLiteral("Site"), QStringLiteral("Date"), QStringLiteral("Board"),
      QStringLiteral("West"), QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("South"),
      QStringLiteral("Dealer"), QStringLiteral("Vulnerable"), QStringLiteral("Deal"), QStringLiteral("Scoring"),
      QStringLiteral("Declarer"), QStringLiteral("Contract"), QStringLiteral("Result"), QStringLiteral("Auction"),
      QStringLiteral("Play"), QStringLiteral("Note"), QStringLiteral("Room"), QStringLiteral("Score"),
      QStringLiteral("DoubleDummyTricks"), QStringLiteral("OptimumScore"), QStringLiteral("ParContract"),
      QStringLiteral("OptimumResultTable"), QStringLiteral("Generator"), QStringLiteral("Round"),
      QStringLiteral("Competition"), QStringLiteral("Stage"), QStringLiteral("ScoreTable"),
      QStringLiteral("TotalScoreTable")};
  for (const QString& c : common)
    if (c == name) return c;
  return name.toString();
}

// The value of the first tag of each name.
TagValues valuesOf(const PbnGame& game) {
  TagValues values;
  values.reserve(game.tags.size());
  for (const PbnTag& tag : game.tags)
    if (!values.contains(tag.name)) values.insert(tag.name, tag.value);
  return values;
}

// Reads one game from `begin` (the start of a line that is neither empty nor
// a '%' line) to the end of its content: the first empty line outside a
// commentary, or the end of the text. Offsets in the game are counted from
// `begin`. Splitting a file into games uses the same reading, so that a game
// read on its own from its text is the game read in the file.
class GameReader {
 public:
  GameReader(const QString& text, qsizetype begin, int firstLine, const PbnGame* previous, PbnGame& game)
      : s_(text), begin_(begin), i_(begin), line_(firstLine), previous_(previous), game_(game) {}

  // The end of the content in the text, and the line it is on.
  qsizetype end() const { return i_; }
  int line() const { return line_; }
  // True when the text read holds a tag pair, whole or broken.
  bool sawTag() const { return sawTag_; }

  void read() {
    game_.tags.reserve(24);
    bool lineStart = true;
    while (i_ < s_.size()) {
      if (lineStart) {
        lineStart = false;
        const qsizetype end = lineEnd(s_, i_);
        if (isBlankLine(s_, i_, end)) break;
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
        if (!readCommentary()) break;
      } else if (c == u'[') {
        readTag();
      } else if (c == u'"') {
        readQuotedToken();
      } else {
        readToken();
      }
    }
    game_.contentEnd = i_ - begin_;
  }

 private:
  void problem(int line, const QString& text) { game_.problems.append({line, text}); }

  void skipLine() { i_ = lineEnd(s_, i_); }

  // True when no line after the break at `at` holds anything but blanks, or
  // the first that does starts with '['.
  bool tagOrNothingFollows(qsizetype at) const {
    for (qsizetype pos = afterBreak(s_, at); pos < s_.size();) {
      const qsizetype end = lineEnd(s_, pos);
      qsizetype i = pos;
      while (i < end && isBlank(s_[i])) ++i;
      if (i < end) return s_[i] == u'[';
      pos = afterBreak(s_, end);
    }
    return true;
  }

  // Reads a commentary {…}, which may hold empty lines. One that does not
  // close before an empty line followed by a tag pair (or by nothing) is
  // broken: false, and the game's content ends at that empty line.
  bool readCommentary() {
    const int startLine = line_;
    const qsizetype start = i_ + 1;
    qsizetype i = start;
    bool previousBlank = false;
    while (i < s_.size() && s_[i] != u'}') {
      if (!isLineBreak(s_[i])) {
        ++i;
        continue;
      }
      const qsizetype next = afterBreak(s_, i);
      const qsizetype end = lineEnd(s_, next);
      const bool blank = next < s_.size() && isBlankLine(s_, next, end);
      if (blank && !previousBlank && tagOrNothingFollows(end)) {
        game_.commentary.append({s_.sliced(start, i - start), startLine});
        problem(startLine, messages::brokenCommentary());
        i_ = next;
        ++line_;
        return false;
      }
      previousBlank = blank;
      i = next;
      ++line_;
    }
    game_.commentary.append({s_.sliced(start, i - start), startLine});
    if (i >= s_.size()) problem(startLine, messages::brokenCommentary());
    i_ = i < s_.size() ? i + 1 : i;
    return true;
  }

  void skipBlanks() {
    while (i_ < s_.size() && isBlank(s_[i_])) ++i_;
  }

  void readTag() {
    sawTag_ = true;
    PbnTag tag;
    tag.start = i_ - begin_;
    tag.line = line_;
    ++i_;
    skipBlanks();
    const qsizetype nameStart = i_;
    while (i_ < s_.size() && s_[i_].unicode() < 128 && (s_[i_].isLetterOrNumber() || s_[i_] == u'_')) ++i_;
    tag.name = tagName(QStringView(s_).sliced(nameStart, i_ - nameStart));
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
    tag.end = tag.dataEnd = i_ - begin_;
    tag.value = tag.rawValue == u"#" ? repeatedValue(tag.name) : tag.rawValue;
    game_.tags.append(std::move(tag));
  }

  // The value of the tag in the game before; the lookup is made at the first
  // "#" of the game, as most games have none.
  QString repeatedValue(const QString& name) {
    if (!previous_) return {};
    if (!previousValues_) previousValues_ = valuesOf(*previous_);
    return previousValues_->value(name);
  }

  void addData(const PbnToken& token) {
    if (game_.tags.isEmpty()) return;  // nothing before the first tag carries a section
    game_.tags.last().data.append(token);
    game_.tags.last().dataEnd = i_ - begin_;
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
  const qsizetype begin_;
  qsizetype i_;
  int line_;
  const PbnGame* previous_;
  std::optional<TagValues> previousValues_;
  PbnGame& game_;
  bool sawTag_ = false;
};

}  // namespace

PbnGame readPbnGame(const QString& source, int firstLine, const PbnGame* previous) {
  PbnGame game;
  game.source = source;
  game.firstLine = firstLine;
  GameReader(game.source, 0, firstLine, previous, game).read();
  return game;
}

PbnFile readPbnText(const QString& text) {
  PbnFile file;
  file.format.lineBreak = firstLineBreak(text);
  QList<qsizetype> starts;
  int line = 1;
  for (qsizetype pos = 0; pos < text.size();) {
    const qsizetype end = lineEnd(text, pos);
    if (isBlankLine(text, pos, end) || text[pos] == u'%') {
      pos = afterBreak(text, end);
      ++line;
      continue;
    }
    // Lines without a tag pair belong to the text around the games.
    PbnGame game;
    game.firstLine = line;
    GameReader reader(text, pos, line, file.games.isEmpty() ? nullptr : &file.games.last(), game);
    reader.read();
    if (reader.sawTag()) {
      starts.append(pos);
      file.games.append(std::move(game));
    }
    pos = reader.end();
    line = reader.line();
  }
  file.header = text.first(starts.isEmpty() ? text.size() : starts.first());
  for (qsizetype g = 0; g < starts.size(); ++g) {
    const qsizetype end = g + 1 < starts.size() ? starts[g + 1] : text.size();
    file.games[g].source = text.sliced(starts[g], end - starts[g]);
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
