// The pool of short words a file's reading shares: whatever the word, the
// string handed back spells it, whether it comes from the vocabulary, from a
// slot still holding it, or anew after another word took the slot.

#include <gtest/gtest.h>

#include <QStringList>

#include "handrecord/pbn_word_pool.h"

using namespace Qt::StringLiterals;

namespace {

TEST(HandrecordWordPool, EveryWordComesBackAsWritten) {
  // Every word of one to four characters over a small alphabet: vocabulary
  // words ("S", "NS", "=1=", "1NTX"), words that differ only in a zero
  // character or in length, and far more words than the pool has slots.
  const QString alphabet = u"SN1T=X\u00d8"_s + QChar(0);
  QStringList words;
  QStringList shorter{QString()};
  for (int length = 1; length <= 4; ++length) {
    QStringList longer;
    for (const QString& start : shorter)
      for (const QChar c : alphabet) longer << start + c;
    words << longer;
    shorter = longer;
  }
  words << u"Pass"_s << u"AP"_s << u"1NTX"_s << u"HA"_s << u"None"_s << u"13"_s << u"Passe"_s << u"#"_s;
  handrecord::WordPool pool;
  for (int round = 0; round < 2; ++round)
    for (const QString& word : words) ASSERT_EQ(pool.text(word), word) << word.toStdString();
  EXPECT_TRUE(pool.text(QStringView()).isEmpty());
}

TEST(HandrecordWordPool, ARepeatedWordSharesItsString) {
  handrecord::WordPool pool;
  const QString board = u"731"_s;  // no vocabulary word
  const QString first = pool.text(board);
  EXPECT_EQ(pool.text(board).constData(), first.constData());
  const QString call = pool.text(u"Pass");
  EXPECT_EQ(handrecord::WordPool().text(u"Pass").constData(), call.constData());  // one vocabulary for all
}

// A held value spells the value, is one string for every holding of it and
// needs no reference count; a literal stays as it is.
TEST(HandrecordWordPool, HeldValuesAreKeptOnceForTheProgramsLife) {
  const QString event = u"DM for klubhold, 2. runde"_s + QString::number(7);
  const QString held = handrecord::WordPool::held(event);
  EXPECT_EQ(held, event);
  EXPECT_FALSE(held.data_ptr().isMutable());
  EXPECT_EQ(handrecord::WordPool::held(QString(event.constData(), event.size())).constData(), held.constData());
  EXPECT_EQ(handrecord::WordPool::held(held).constData(), held.constData());
  const QString literal = u"Klubturnering"_s;
  EXPECT_EQ(handrecord::WordPool::held(literal).constData(), literal.constData());
  EXPECT_EQ(handrecord::WordPool::held(QString()), QString());
}

// Once 2^20 characters are held, a value comes back as itself: still
// the right text, now with its reference count.
TEST(HandrecordWordPool, AFullStoreHandsBackTheValueItself) {
  const QString block(1000, u'x');
  for (int i = 0; i < 1100; ++i) handrecord::WordPool::held(block + QString::number(i));
  const QString late = u"Sommerbridge i Aarhus"_s + QString::number(2027);
  const QString held = handrecord::WordPool::held(late);
  EXPECT_EQ(held, late);
  EXPECT_TRUE(held.isSharedWith(late));
}

}  // namespace
