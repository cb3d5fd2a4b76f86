#include "handrecord/pbn_reader.h"

#include <array>
#include <cstring>
#include <optional>

#include <QHash>

#include "handrecord/pbn_escape.h"
#include "handrecord/pbn_lexis.h"
#include "handrecord/pbn_messages.h"
#include "handrecord/pbn_word_pool.h"

namespace handrecord {

using namespace lexis;

namespace {

using TagValues = QHash<QString, QString>;

// The name of a tag, shared with every other tag of a common name so that
// reading a file does not allocate it again for each game.
QString commonTagName(QStringView name) {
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

// What each ASCII character can be in a game's text, by table: the reading
// looks at every character, and most of them are letters of names and words.
enum CharacterKind : quint8 {
  NameCharacter = 1,  // a letter, digit or '_': what a tag name is made of
  EndsToken = 2,      // a control character or blank, '[', '{', ';' or '"'
};

constexpr std::array<quint8, 128> characterKinds = [] {
  std::array<quint8, 128> kinds{};
  for (int c = 0; c < 128; ++c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || (c >= '0' && c <= '9') || c == '_') kinds[c] |= NameCharacter;
    if (c <= ' ' || c == '[' || c == '{' || c == ';' || c == '"') kinds[c] |= EndsToken;
  }
  return kinds;
}();

inline bool isNameCharacter(char16_t c) { return c < 128 && (characterKinds[c] & NameCharacter); }
inline bool endsToken(char16_t c) { return c < 128 && (characterKinds[c] & EndsToken); }

// Whether the string holds exactly the text. Names and most values are a
// few characters long: a loop beats a call.
inline bool sameText(const QString& string, QStringView text) {
  const qsizetype size = text.size();
  if (string.size() != size) return false;
  const char16_t* a = reinterpret_cast<const char16_t*>(string.constData());
  const char16_t* b = text.utf16();
  for (qsizetype i = 0; i < size; ++i)
    if (a[i] != b[i]) return false;
  return true;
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
  // `previousText` is the text the previous game was read from, when it is
  // at hand: a tag written as the one at its place there is not read again.
  GameReader(QStringView text, qsizetype begin, int firstLine, const PbnGame* previous, WordPool& pool,
             PbnGame& game, qsizetype end = -1, QStringView previousText = {})
      : s_(text),
        p_(text.data()),
        n_(end < 0 ? text.size() : end),
        begin_(begin),
        i_(begin),
        line_(firstLine),
        previous_(previous),
        previousText_(previous ? previousText : QStringView()),
        pool_(pool),
        game_(game) {}

  // The end of the content in the text, and the line it is on.
  qsizetype end() const { return i_; }
  int line() const { return line_; }
  // True when the text read holds a tag pair, whole or broken.
  bool sawTag() const { return sawTag_; }

  void read() {
    game_.tags.reserve(previous_ ? previous_->tags.size() : 24);
    readFrom(true);
    game_.contentEnd = i_ - begin_;
  }

  // Reads the tokens of a section, from just after its tag to the end of the
  // reader's text: the same reading as the game's, which only marks where
  // each section ends.
  void readSection(QList<PbnToken>& tokens) {
    tokens_ = &tokens;
    readFrom(false);
  }

 private:
  void readFrom(bool lineStart) {
    while (i_ < n_) {
      if (lineStart) {
        lineStart = false;
        if (p_[i_] == u'%') {
          const qsizetype end = lineEnd(s_, i_);
          game_.percentLines.append(s_.sliced(i_, end - i_).toString());
          i_ = end;
          continue;
        }
        qsizetype first = i_;
        while (first < n_ && isBlank(p_[first])) ++first;
        if (first == n_ || isLineBreak(p_[first])) break;  // an empty line ends the game
        i_ = first;
      }
      const QChar c = p_[i_];
      if (isLineBreak(c)) {
        i_ = afterBreak(s_, i_);
        ++line_;
        lineStart = true;
      } else if (isBlank(c)) {
        ++i_;
      } else if (c == u';') {
        const qsizetype end = lineEnd(s_, i_);
        game_.commentary.append({s_.sliced(i_ + 1, end - i_ - 1).trimmed().toString(), line_});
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
  }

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
        game_.commentary.append({s_.sliced(start, i - start).toString(), startLine});
        problem(startLine, messages::brokenCommentary());
        i_ = next;
        ++line_;
        return false;
      }
      previousBlank = blank;
      i = next;
      ++line_;
    }
    game_.commentary.append({s_.sliced(start, i - start).toString(), startLine});
    if (i >= s_.size()) problem(startLine, messages::brokenCommentary());
    i_ = i < s_.size() ? i + 1 : i;
    return true;
  }

  void skipBlanks() {
    qsizetype i = i_;
    while (i < n_ && isBlank(p_[i])) ++i;
    i_ = i;
  }

  qsizetype nameEnd(qsizetype i) const {
    while (i < n_ && isNameCharacter(p_[i].unicode())) ++i;
    return i;
  }

  // The previous game's tag at the place this game's next tag takes: games
  // of a file mostly list the same tags in the same order.
  const PbnTag* previousAtSamePlace() const {
    const qsizetype at = game_.tags.size();
    return previous_ && at < previous_->tags.size() ? &previous_->tags[at] : nullptr;
  }

  // The value of the quoted string that opens at `at` and closes just before
  // `after`, shared with the same value of the previous game or with the
  // pool where it can be.
  QString stringValue(qsizetype at, qsizetype after, bool escaped, const PbnTag* hint) {
    const QStringView quoted(p_ + at + 1, after - at - 2);
    if (escaped) return unescapePbn(quoted);
    if (hint && !hint->repeated && sameText(hint->value, quoted)) return WordPool::held(hint->value);
    return hint ? WordPool::word(quoted) : pool_.text(quoted);
  }

  // A tag pair is read into its place in the list, and taken out again when
  // it turns out broken.
  void readTag() {
    sawTag_ = true;
    const PbnTag* hint = previousAtSamePlace();
    if (hint && readAsBefore(*hint)) return;
    PbnTag& tag = game_.tags.emplaceBack();
    tag.start = i_ - begin_;
    tag.line = line_;
    auto broken = [&](const QString& message) {
      problem(game_.tags.last().line, message);
      game_.tags.removeLast();
      skipLine();
    };
    ++i_;
    skipBlanks();
    const qsizetype nameStart = i_;
    i_ = nameEnd(i_);
    const QStringView name(p_ + nameStart, i_ - nameStart);
    if (hint && !sameText(hint->name, name)) hint = nullptr;
    tag.name = hint ? hint->name : commonTagName(name);
    skipBlanks();
    if (tag.name.isEmpty() || i_ >= n_ || p_[i_] != u'"') return broken(messages::brokenTag());
    bool escaped = false;
    const qsizetype after = stringEnd(s_, i_, &escaped);
    if (after < 0) return broken(messages::brokenString());
    const qsizetype valueStart = i_;
    i_ = after;
    skipBlanks();
    if (i_ >= n_ || p_[i_] != u']') return broken(messages::brokenTag());
    ++i_;
    tag.end = tag.dataEnd = i_ - begin_;
    // "#" stands for the value of the game before.
    tag.repeated = after - valueStart == 3 && p_[valueStart + 1] == u'#';
    tag.value = tag.repeated ? repeatedValue(tag.name) : stringValue(valueStart, after, escaped, hint);
  }

  // A tag pair spelled character for character as the previous game's tag at
  // the same place reads as that tag did, unless its value is a "#" (which
  // stands for a value of the game before that one): everything a tag pair
  // reads into lies between its brackets. So do the tags after it, as long as
  // they follow as they did there, with nothing but blanks and line breaks
  // between them. True when at least the first tag was so read.
  bool readAsBefore(const PbnTag& before) {
    if (before.repeated || !sameAsBefore(before.start, before.end)) return false;
    const QList<PbnTag>& earlier = previous_->tags;
    const qsizetype first = game_.tags.size();  // the index of `before` there and here
    const qsizetype shift = i_ - begin_ - before.start;
    const int lineShift = line_ - before.line;  // the text between is the same, and so are its line breaks
    qsizetype last = first;
    i_ += before.end - before.start;
    for (; last + 1 < earlier.size(); ++last) {
      const PbnTag& previous = earlier[last];
      const PbnTag& following = earlier[last + 1];
      if (previous.dataEnd != previous.end || following.repeated || !sameAsBefore(previous.end, following.end) ||
          !onlyBlanksBetween(previous.end, following.start))
        break;
      i_ += following.end - previous.end;
    }
    game_.tags.append(earlier.constBegin() + first, earlier.constBegin() + last + 1);
    for (auto tag = game_.tags.begin() + first, end = game_.tags.end(); tag != end; ++tag) {
      if (tag->value.data_ptr().isMutable()) tag->value = WordPool::held(tag->value);
      tag->line += lineShift;
      tag->start += shift;
      tag->end += shift;
      tag->dataEnd = tag->end;
    }
    line_ = game_.tags.constLast().line;
    return true;
  }

  // Whether the text at i_ is the previous game's text from `start` to `end`.
  bool sameAsBefore(qsizetype start, qsizetype end) const {
    const qsizetype length = end - start;
    if (start < 0 || end > previousText_.size() || length <= 0 || length > n_ - i_) return false;
    return std::memcmp(previousText_.utf16() + start, p_ + i_, length * sizeof(QChar)) == 0;
  }

  // Whether the previous game's text from `start` to `end` holds nothing but
  // blanks and line breaks.
  bool onlyBlanksBetween(qsizetype start, qsizetype end) const {
    for (qsizetype i = start; i < end; ++i)
      if (previousText_[i].unicode() > u' ') return false;
    return true;
  }

  // The value of the tag in the game before; the lookup is made at the first
  // "#" of the game, as most games have none.
  QString repeatedValue(const QString& name) {
    if (!previous_) return {};
    if (!previousValues_) previousValues_ = valuesOf(*previous_);
    return previousValues_->value(name);
  }

  // A token of a section ends at i_: the section of the last tag reaches
  // that far.
  void sectionReaches() {
    if (!game_.tags.isEmpty()) game_.tags.last().dataEnd = i_ - begin_;
  }

  void readQuotedToken() {
    bool escaped = false;
    const qsizetype after = stringEnd(s_, i_, &escaped);
    if (after < 0) {
      problem(line_, messages::brokenString());
      return skipLine();
    }
    if (tokens_) tokens_->append({stringValue(i_, after, escaped, nullptr), line_, true});
    i_ = after;
    sectionReaches();
  }

  void readToken() {
    const qsizetype start = i_;
    qsizetype i = start;
    while (i < n_ && !endsToken(p_[i].unicode())) ++i;
    i_ = i;
    if (tokens_) tokens_->append({pool_.text(QStringView(p_ + start, i_ - start)), line_, false});
    sectionReaches();
  }

  const QStringView s_;
  const QChar* const p_;
  const qsizetype n_;
  const qsizetype begin_;
  qsizetype i_;
  int line_;
  const PbnGame* previous_;
  const QStringView previousText_;
  std::optional<TagValues> previousValues_;
  WordPool& pool_;
  PbnGame& game_;
  QList<PbnToken>* tokens_ = nullptr;  // the tokens read, when a section's are wanted
  bool sawTag_ = false;
};

}  // namespace

PbnGame readPbnGame(const QString& source, int firstLine, const PbnGame* previous) {
  PbnGame game;
  game.source = GameText(source);
  game.firstLine = firstLine;
  WordPool pool;
  GameReader(source, 0, firstLine, previous, pool, game, -1, previous ? previous->source.view() : QStringView()).read();
  return game;
}

QList<PbnToken> sectionTokens(const PbnGame& game, const PbnTag& tag) {
  QList<PbnToken> tokens;
  if (tag.dataEnd <= tag.end || tag.dataEnd > game.source.size()) return tokens;
  PbnGame again;  // what the game's own reading found already
  WordPool pool;
  GameReader(game.source.view(), tag.end, tag.line, nullptr, pool, again, tag.dataEnd).readSection(tokens);
  return tokens;
}

PbnFile readPbnText(const QString& text, const WholeGame& whole) {
  PbnFile file;
  file.format.lineBreak = firstLineBreak(text);
  WordPool pool;
  qsizetype lastStart = -1;  // where the last game read starts
  // The last game read runs up to `end`: its source is known, it is whole.
  auto finishLast = [&](qsizetype end) {
    PbnGame& last = file.games.last();
    last.source = GameText(text, lastStart, end - lastStart);
    if (whole) whole(last);
  };
  int line = 1;
  for (qsizetype pos = 0; pos < text.size();) {
    qsizetype first = pos;  // the line's first character that is not a blank
    while (first < text.size() && isBlank(text[first])) ++first;
    if (first == text.size() || isLineBreak(text[first]) || text[pos] == u'%') {
      pos = afterBreak(text, lineEnd(text, first));
      ++line;
      continue;
    }
    // Lines without a tag pair belong to the text around the games.
    PbnGame game;
    game.firstLine = line;
    const bool none = lastStart < 0;  // no game read yet
    GameReader reader(text, pos, line, none ? nullptr : &file.games.last(), pool, game, -1,
                      none ? QStringView() : QStringView(text).sliced(lastStart, pos - lastStart));
    reader.read();
    if (reader.sawTag()) {
      if (lastStart < 0) {
        file.header = text.first(pos);
        // The games of a file are mostly of a size: room for as many as the
        // first one's size says, counted as no less than a short game's (so
        // that a tiny first game in a long text does not ask for much).
        constexpr qsizetype shortGame = 512;
        file.games.reserve((text.size() - pos) / qMax(reader.end() - pos, shortGame) + 1);
      } else {
        finishLast(pos);
      }
      lastStart = pos;
      file.games.append(std::move(game));
    }
    pos = reader.end();
    line = reader.line();
  }
  if (lastStart < 0) file.header = text;
  else finishLast(text.size());
  return file;
}

PbnFile readPbnText(const QString& text) { return readPbnText(text, {}); }

PbnFile readPbnBytes(const QByteArray& bytes, const WholeGame& whole) {
  DecodedText decoded = decodePbnBytes(bytes);
  PbnFile file = readPbnText(decoded.text, whole);
  file.format = decoded.format;
  return file;
}

PbnFile readPbnBytes(const QByteArray& bytes) { return readPbnBytes(bytes, {}); }

void resolveRepeatedValues(PbnFile& file, qsizetype from) {
  from = qMax<qsizetype>(from, 0);
  TagValues previous = from > 0 && from <= file.games.size() ? valuesOf(file.games[from - 1]) : TagValues();
  for (qsizetype g = from; g < file.games.size(); ++g) {
    for (PbnTag& tag : file.games[g].tags)
      if (tag.repeated) tag.value = g > 0 ? previous.value(tag.name) : QString();
    previous = valuesOf(file.games[g]);
  }
}

QString pbnFileText(const PbnFile& file) {
  qsizetype size = file.header.size();
  for (const PbnGame& game : file.games) size += game.source.size();
  QString text;
  text.reserve(size);
  text += file.header;
  for (const PbnGame& game : file.games) text += game.source.view();
  return text;
}

QByteArray pbnFileBytes(const PbnFile& file) { return encodePbnText(pbnFileText(file), file.format); }

const PbnTag* PbnGame::tag(const QString& name) const {
  return firstTags(std::array<QStringView, 1>{name})[0];
}

QStringView PbnGame::tagView(const QString& name) const {
  const PbnTag* t = tag(name);
  return t ? QStringView(t->value) : QStringView();
}

QString PbnGame::tagValue(const QString& name) const {
  const PbnTag* t = tag(name);
  return t ? t->value : QString();
}

}  // namespace handrecord
