// The menu "Filer": opening and saving the article, and leaving it with the
// question about unsaved work.

#include <QFile>

#include "article/article_file.h"
#include "article/article_messages.h"
#include "article/file_io.h"
#include "form/main_form.h"

using namespace Qt::StringLiterals;

void MainForm::bn1Click() {
  if (!Text_MayLeaveArticle()) return;
  const std::optional<QString> path = platform().dialogs.openFile();
  if (!path) return;
  if (!QFile::exists(*path)) {
    platform().messages.error(QString::fromUtf16(article::FileDoesNotExistMessage));
    return;
  }
  QString reason;
  const std::optional<QByteArray> bytes = article::readWholeFile(*path, reason);
  if (!bytes) {
    platform().messages.error(article::readFailedMessage(*path, reason));
    return;
  }
  const std::optional<QString> text = article::decodeArticle(*bytes);
  if (!text) {
    platform().messages.error(article::notUtf8Message(*path));
    return;
  }
  Edit1->setText(*path);
  Memo2->setText(*text);
  // An empty article has no file, even when it was just opened from one.
  if (Memo2->text().isEmpty()) Edit1->setText(QString());
  articleState_.savedText = Memo2->text();
}

void MainForm::Gem1Click() { Text_SaveArticle(); }

void MainForm::Gemsom1Click() { Text_SaveArticleAs(); }

void MainForm::Afslut1Click() {
  if (!Text_MayLeaveArticle()) return;
  articleState_.closeApproved = true;
  platform().windows.closeMainWindow();
}

bool MainForm::FormCloseQuery() {
  if (articleState_.closeApproved) {
    articleState_.closeApproved = false;
    return true;
  }
  return Text_MayLeaveArticle();
}

bool MainForm::Text_SaveArticle() {
  const QString path = Edit1->text();
  if (path.isEmpty()) return Text_SaveArticleAs();
  return Text_WriteArticle(path);
}

bool MainForm::Text_SaveArticleAs() {
  const std::optional<QString> path = platform().dialogs.saveFile(u"Text file"_s, u"*.txt"_s, u"txt"_s);
  if (!path) return false;
  if (QFile::exists(*path)) {
    platform().messages.message(QString::fromUtf16(article::FileExistsUseSaveMessage));
    return false;
  }
  if (!Text_WriteArticle(*path)) return false;
  Edit1->setText(*path);
  return true;
}

bool MainForm::Text_WriteArticle(const QString& path) {
  const QString text = Memo2->text();
  QString reason;
  if (!article::writeWholeFile(path, article::encodeArticle(text), reason)) {
    platform().messages.error(article::writeFailedMessage(path, reason));
    return false;
  }
  articleState_.savedText = text;
  return true;
}

bool MainForm::Text_MayLeaveArticle() {
  if (Memo2->text() == articleState_.savedText) return true;
  switch (platform().messages.question(QString::fromUtf16(article::UnsavedChangesQuestion))) {
    case form::Answer::Yes: return Text_SaveArticle();
    case form::Answer::No: return true;
    case form::Answer::Cancel: break;
  }
  return false;
}
