// The article pane on the window model: the diagram inserted at the caret
// from the form's deal and fields, the other commands, the menu items, and the
// article files with the question about unsaved work.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "article/article_file.h"
#include "article/article_messages.h"
#include "article/text_diagram.h"
#include "deal/numbering.h"
#include "form/headless/headless_session.h"
#include "text/text_lines.h"
#include "tests/unit/article_example.h"

using namespace Qt::StringLiterals;

// Failures print texts readably, blanks and all.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using article_example::ExampleDeal;
using article_example::exampleInput;

// The worked example in the panel: its deal in the fields and the table, and
// its board, dealer, information fields and auction.
void putExample(form::HeadlessSession& s) {
  s.form.panel.showDeal(article_example::dealFrom(ExampleDeal));
  s.controls.text(QStringLiteral("Edit37"))->setText(u"12"_s);
  s.controls.text(QStringLiteral("Edit38"))->setText(u"V/NS"_s);
  s.controls.text(QStringLiteral("Edit33"))->setText(u"5. maj 2023"_s);
  s.controls.text(QStringLiteral("Edit34"))->setText(u"Klubaften"_s);
  s.controls.text(QStringLiteral("Edit35"))->setText(u"Berg - Dahl"_s);
  s.controls.text(QStringLiteral("Edit36"))->setText(u"Holm - Krog"_s);
  s.controls.text(QStringLiteral("Memo8"))->setText(u"1\u2666      pas     1\u2660      pas"_s);
  ASSERT_EQ(s.text(u"Edit25"_s).text(), u"T76"_s);
}

void click(form::HeadlessSession& s, const QString& button) { s.controls.button(button)->onClick(); }
void choose(form::HeadlessSession& s, const QString& item) { s.controls.menuItem(item)->onClick(); }

TEST(ArticlePane, InsertDiagramAtTheCaret) {
  form::HeadlessSession s;
  putExample(s);
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"F\u00f8r\r\nEfter"_s);
  memo.setCaret(5);
  s.controls.text(QStringLiteral("Edit1"))->setText(u"artikel.txt"_s);
  click(s, u"Button11"_s);

  const QStringList diagram = article::renderTextDiagram(exampleInput(s.form.panel.deal())).lines;
  ASSERT_EQ(diagram.size(), 23);
  const QString expected = u"F\u00f8r\r\n\r\n"_s + text::joinLines(diagram) + u"Efter\r\n"_s;
  EXPECT_EQ(memo.text(), expected);
  EXPECT_EQ(memo.caret(), expected.indexOf(u"Efter"_s));
  EXPECT_EQ(s.controls.focused(), static_cast<const void*>(&memo));
  EXPECT_EQ(s.controls.text(QStringLiteral("Edit1"))->text(), u"artikel.txt"_s);
  EXPECT_TRUE(s.lines().isEmpty());
}

// The marks of the panels and the two ticks reach the diagram.
TEST(ArticlePane, MarksAndTicksComeFromTheirControls) {
  const struct {
    const char* name;
    QString panels;  // clicked direction panels
    QString ticks;   // clicked menu items
    QString expectedLine;
  } rows[] = {
      {"East alone, beside the board", u"Panel8"_s, QString(), u"\u00d8sts h\u00e5nd:"_s},
      {"West alone on one line", u"Panel5"_s, u"Hndpenkeltlinie1"_s,
       u"\u2660 DB98 \u2665 E7 \u2666 K654 \u2663 ET2"_s},
      {"North and South without board in the diagram", u"Panel7 Panel6"_s, u"j1"_s, u"12. V/NS"_s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    form::HeadlessSession s;
    putExample(s);
    for (const QString& panel : row.panels.split(u' ', Qt::SkipEmptyParts)) s.controls.panel(panel)->onClick();
    for (const QString& item : row.ticks.split(u' ', Qt::SkipEmptyParts)) choose(s, item);
    click(s, u"Button11"_s);
    EXPECT_TRUE(text::splitLines(s.text(u"Memo2"_s).text()).contains(row.expectedLine));
  }
}

TEST(ArticlePane, InsertDiagramBeforeTheMarkedTextAndWrapIt) {
  form::HeadlessSession s;
  putExample(s);
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"ab\r\nXY\r\ncd"_s);
  memo.select(4, 2);
  click(s, u"Button11"_s);
  const QStringList lines = text::splitLines(memo.text());
  ASSERT_EQ(lines.size(), 2 + 23 + 3 + 2);
  EXPECT_EQ(lines.mid(0, 3), (QStringList{u"ab"_s, u""_s, u"<pre>"_s}));
  EXPECT_EQ(lines.mid(24), (QStringList{u"</pre>"_s, u"<pre>"_s, u"XY"_s, u"</pre>"_s, u""_s, u"cd"_s}));
  EXPECT_EQ(memo.text().mid(memo.caret()), u"\r\ncd\r\n"_s);
}

TEST(ArticlePane, MessageOfTheDiagramStillRebuildsTheArticle) {
  form::HeadlessSession s;
  putExample(s);
  s.controls.text(QStringLiteral("Edit38"))->setText(QString());
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"aXb"_s);
  memo.select(1, 1);
  click(s, u"Button11"_s);
  EXPECT_EQ(s.lines(), QStringList{u"message: "_s + QString::fromUtf16(article::NoDealerZoneMessage)});
  EXPECT_EQ(memo.text(), u"a\r\n<pre>\r\nX\r\n</pre>\r\nb\r\n"_s);
  EXPECT_EQ(memo.caret(), 21);
}

TEST(ArticlePane, PreformatMarkedTextIgnoresTheDeal) {
  form::HeadlessSession s;
  putExample(s);
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"abcd"_s);
  memo.setCaret(2);
  click(s, u"Button14"_s);
  EXPECT_EQ(memo.text(), u"ab\r\ncd\r\n"_s);
  EXPECT_EQ(memo.caret(), 4);
  EXPECT_EQ(s.controls.focused(), static_cast<const void*>(&memo));
}

TEST(ArticlePane, HtmlCardSymbolsAndWholePreformat) {
  form::HeadlessSession s;
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"S EK5 1H\r\n<pre>\r\n\u2666 2\r\n</pre>"_s);
  click(s, u"Button12"_s);
  EXPECT_EQ(s.platform.text(),
            u"S EK5 1H<br>\r\n<pre>\r\n<span style=\"color: #ff0000;\">\u2666</span> 2\r\n</pre>\r\n"_s);
  EXPECT_EQ(memo.text(), u"S EK5 1H\r\n<pre>\r\n\u2666 2\r\n</pre>"_s);
  click(s, u"Button13"_s);
  EXPECT_EQ(memo.text(), u"\u2660 EK5 1\u2665\r\n<pre>\r\n\u2666 2\r\n</pre>\r\n"_s);
  s.form.articlePane.preformatWholeArticle();
  EXPECT_EQ(memo.text(), u"<pre>\r\n\u2660 EK5 1\u2665\r\n\u2666 2\r\n</pre>\r\n"_s);
}

TEST(ArticlePane, EmptyingTheArticleEmptiesTheFileName) {
  form::HeadlessSession s;
  form::HeadlessText& memo = s.text(u"Memo2"_s);
  memo.setText(u"abc"_s);
  s.controls.text(QStringLiteral("Edit1"))->setText(u"a.txt"_s);
  memo.select(0, 3);
  memo.typeCharacter(u'x');
  EXPECT_EQ(s.controls.text(QStringLiteral("Edit1"))->text(), u"a.txt"_s);
  memo.select(0, 1);
  memo.typeCharacter(u'\b');
  EXPECT_EQ(memo.text(), QString());
  EXPECT_EQ(s.controls.text(QStringLiteral("Edit1"))->text(), QString());
}

TEST(ArticlePane, MenuTicksAndFontSizes) {
  form::HeadlessSession s;
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("j1"))->checked());
  choose(s, u"j1"_s);
  EXPECT_FALSE(s.controls.menuItem(QStringLiteral("j1"))->checked());
  choose(s, u"j1"_s);
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("j1"))->checked());
  EXPECT_FALSE(s.controls.menuItem(QStringLiteral("Hndpenkeltlinie1"))->checked());
  choose(s, u"Hndpenkeltlinie1"_s);
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("Hndpenkeltlinie1"))->checked());

  choose(s, u"N1"_s);
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("N1"))->checked());
  EXPECT_FALSE(s.controls.menuItem(QStringLiteral("NV1"))->checked());
  choose(s, u"N1"_s);
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("N1"))->checked());
  choose(s, u"NV1"_s);
  EXPECT_TRUE(s.controls.menuItem(QStringLiteral("NV1"))->checked());
  EXPECT_FALSE(s.controls.menuItem(QStringLiteral("N1"))->checked());

  for (const auto& [item, points] : {std::pair{u"N102"_s, 12}, std::pair{u"N101"_s, 10}}) {
    choose(s, item);
    EXPECT_EQ(s.controls.window(QStringLiteral("Form1"))->fontSize(), points);
    EXPECT_EQ(s.controls.text(QStringLiteral("Memo8"))->fontSize(), points);
    EXPECT_EQ(s.controls.text(QStringLiteral("Memo2"))->fontSize(), points);
    EXPECT_FALSE(s.controls.menuItem(QStringLiteral("N101"))->checked());
    EXPECT_FALSE(s.controls.menuItem(QStringLiteral("N102"))->checked());
  }
}

// ---- Article files ----

class ArticleFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void saveAs(const QString& name) {
    s.platform.queueSaveAnswer(path(name));
    choose(s, u"Gemsom1"_s);
  }
  void open(const QString& name) {
    s.platform.queueOpenAnswer(path(name));
    choose(s, u"bn1"_s);
  }
  QString memo() { return s.text(u"Memo2"_s).text(); }
  QString edit1() { return s.controls.text(QStringLiteral("Edit1"))->text(); }
  void setMemo(const QString& text) { s.text(u"Memo2"_s).setText(text); }

  QTemporaryDir dir_;
  form::HeadlessSession s;
};

TEST_F(ArticleFiles, SaveOpenSaveGivesTheSameBytes) {
  const QString article = u"\u00c6bler \u00f8 \u00e5 \u2660\u2665\u2666\u2663\r\n\r\nlinje 3"_s;
  setMemo(article);
  choose(s, u"Gem1"_s);  // no file yet: "Gem" asks for a name
  s.platform.queueSaveAnswer(path(u"a"_s));
  choose(s, u"Gem1"_s);
  EXPECT_EQ(edit1(), path(u"a.txt"_s));
  const QByteArray first = read(path(u"a.txt"_s));
  EXPECT_EQ(first, QByteArray("\xEF\xBB\xBF") + article.toUtf8());

  setMemo(u"something else"_s);
  s.platform.queueQuestionAnswer(ui::Answer::No);
  open(u"a.txt"_s);
  EXPECT_EQ(memo(), article);
  EXPECT_EQ(edit1(), path(u"a.txt"_s));
  saveAs(u"b.txt"_s);
  EXPECT_EQ(read(path(u"b.txt"_s)), first);
  EXPECT_EQ(edit1(), path(u"b.txt"_s));
  EXPECT_EQ(s.lines(), QStringList{u"question: "_s + QString::fromUtf16(article::UnsavedChangesQuestion)});
}

TEST_F(ArticleFiles, LineFeedFileIsSavedWithCrLfAndTheMark) {
  write(path(u"lf.txt"_s), "a\nb\n\xC3\xB8");
  open(u"lf.txt"_s);
  EXPECT_EQ(memo(), u"a\r\nb\r\n\u00f8"_s);
  choose(s, u"Gem1"_s);
  EXPECT_EQ(read(path(u"lf.txt"_s)), QByteArray("\xEF\xBB\xBF" "a\r\nb\r\n\xC3\xB8"));
}

TEST_F(ArticleFiles, SaveAsOntoAnExistingFileWritesNothing) {
  write(path(u"old.txt"_s), "old");
  setMemo(u"new"_s);
  saveAs(u"old.txt"_s);
  EXPECT_EQ(s.lines(), QStringList{u"message: "_s + QString::fromUtf16(article::FileExistsUseSaveMessage)});
  EXPECT_EQ(read(path(u"old.txt"_s)), QByteArray("old"));
  EXPECT_EQ(edit1(), QString());
}

TEST_F(ArticleFiles, SaveOverwritesTheArticlesOwnFile) {
  setMemo(u"one"_s);
  saveAs(u"a.txt"_s);
  setMemo(u"two"_s);
  choose(s, u"Gem1"_s);
  EXPECT_EQ(read(path(u"a.txt"_s)), QByteArray("\xEF\xBB\xBFtwo"));
  EXPECT_TRUE(s.lines().isEmpty());
}

TEST_F(ArticleFiles, FailedSavesShowTheFileAndKeepTheName) {
  setMemo(u"x"_s);
  const QString missing = path(u"no folder/a.txt"_s);
  s.platform.queueSaveAnswer(missing);
  choose(s, u"Gemsom1"_s);
  ASSERT_EQ(s.lines().size(), 1);
  EXPECT_TRUE(s.lines().at(0).startsWith(u"error: "_s + article::writeFailedMessage(missing, QString())));
  EXPECT_EQ(edit1(), QString());

  s.lines().clear();
  s.controls.text(QStringLiteral("Edit1"))->setText(missing);
  choose(s, u"Gem1"_s);
  ASSERT_EQ(s.lines().size(), 1);
  EXPECT_TRUE(s.lines().at(0).startsWith(u"error: "_s + article::writeFailedMessage(missing, QString())));
}

TEST_F(ArticleFiles, OpenRefusesMissingAndNonUtf8Files) {
  write(path(u"mine.txt"_s), "\xEF\xBB\xBFmine");
  write(path(u"latin1.txt"_s), "bl\xE5");
  open(u"mine.txt"_s);
  open(u"missing.txt"_s);
  open(u"latin1.txt"_s);
  EXPECT_EQ(memo(), u"mine"_s);
  EXPECT_EQ(edit1(), path(u"mine.txt"_s));
  const QStringList expected = {
      u"error: "_s + QString::fromUtf16(article::FileDoesNotExistMessage),
      u"error: "_s + article::notUtf8Message(path(u"latin1.txt"_s)),
  };
  EXPECT_EQ(s.lines(), expected);
  EXPECT_TRUE(s.lines().at(1).contains(path(u"latin1.txt"_s)));
}

TEST_F(ArticleFiles, OpeningAnEmptyFileLeavesNoFileName) {
  write(path(u"empty.txt"_s), "\xEF\xBB\xBF");
  open(u"empty.txt"_s);
  EXPECT_EQ(memo(), QString());
  EXPECT_EQ(edit1(), QString());
}

TEST_F(ArticleFiles, CancelledDialogsChangeNothing) {
  setMemo(u"x"_s);
  s.platform.queueQuestionAnswer(ui::Answer::No);
  s.platform.queueOpenAnswer(std::nullopt);
  choose(s, u"bn1"_s);
  s.platform.queueSaveAnswer(std::nullopt);
  choose(s, u"Gemsom1"_s);
  EXPECT_EQ(memo(), u"x"_s);
  EXPECT_EQ(edit1(), QString());
  EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

TEST(ArticleClose, QuestionAboutUnsavedWork) {
  const QString question = u"question: "_s + QString::fromUtf16(article::UnsavedChangesQuestion);
  const struct {
    const char* name;
    QString article;
    std::optional<ui::Answer> answer;  // nothing: no question expected
    std::optional<QString> saveAs;       // the save dialog's answer after "Ja"
    bool closes;
    bool saved;
  } rows[] = {
      {"empty, never saved", QString(), std::nullopt, std::nullopt, true, false},
      {"Nej closes without saving", u"x"_s, ui::Answer::No, std::nullopt, true, false},
      {"Annuller keeps the window", u"x"_s, ui::Answer::Cancel, std::nullopt, false, false},
      {"Ja saves and closes", u"x"_s, ui::Answer::Yes, u"a.txt"_s, true, true},
      {"Ja with the save dialog cancelled keeps the window", u"x"_s, ui::Answer::Yes,
       std::nullopt, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    form::HeadlessSession s;
    s.text(u"Memo2"_s).setText(row.article);
    if (row.answer) s.platform.queueQuestionAnswer(*row.answer);
    if (row.answer == ui::Answer::Yes) s.platform.queueSaveAnswer(row.saveAs ? std::optional(dir.filePath(*row.saveAs)) : std::nullopt);
    EXPECT_EQ(s.form.mayClose(), row.closes);
    EXPECT_EQ(s.lines(), row.answer ? QStringList{question} : QStringList{});
    EXPECT_EQ(QFile::exists(dir.filePath(u"a.txt"_s)), row.saved);
  }
}

TEST_F(ArticleFiles, SavedOrOpenedArticleIsUnchangedUntilEdited) {
  setMemo(u"x"_s);
  saveAs(u"a.txt"_s);
  EXPECT_TRUE(s.form.mayClose());
  s.text(u"Memo2"_s).setCaret(1);
  s.text(u"Memo2"_s).typeCharacter(u'y');
  s.platform.queueQuestionAnswer(ui::Answer::Cancel);
  EXPECT_FALSE(s.form.mayClose());
  // Typing it back as it was saved is no change.
  s.text(u"Memo2"_s).typeCharacter(u'\b');
  EXPECT_TRUE(s.form.mayClose());
  // An opened article is unchanged too; emptying it is a change.
  s.platform.queueOpenAnswer(path(u"a.txt"_s));
  choose(s, u"bn1"_s);
  EXPECT_TRUE(s.form.mayClose());
  setMemo(QString());
  s.platform.queueQuestionAnswer(ui::Answer::Cancel);
  EXPECT_FALSE(s.form.mayClose());
  EXPECT_EQ(s.lines().size(), 2);
}

TEST_F(ArticleFiles, JaBeforeOpeningSavesToTheArticlesFile) {
  setMemo(u"one"_s);
  saveAs(u"a.txt"_s);
  write(path(u"b.txt"_s), "\xEF\xBB\xBF" "b");
  setMemo(u"two"_s);
  s.platform.queueQuestionAnswer(ui::Answer::Yes);
  open(u"b.txt"_s);
  EXPECT_EQ(read(path(u"a.txt"_s)), QByteArray("\xEF\xBB\xBFtwo"));
  EXPECT_EQ(memo(), u"b"_s);
  EXPECT_EQ(edit1(), path(u"b.txt"_s));
}

TEST_F(ArticleFiles, AfslutAsksOnceAndClosesTheWindow) {
  setMemo(u"x"_s);
  s.platform.queueQuestionAnswer(ui::Answer::Cancel);
  choose(s, u"Afslut1"_s);
  EXPECT_FALSE(s.platform.mainWindowClosed());
  s.platform.queueQuestionAnswer(ui::Answer::No);
  choose(s, u"Afslut1"_s);
  EXPECT_TRUE(s.platform.mainWindowClosed());
  // The close that "Afslut" starts does not ask a second time.
  EXPECT_TRUE(s.form.mayClose());
  EXPECT_EQ(s.lines().size(), 2);
}

}  // namespace
