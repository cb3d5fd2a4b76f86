// The keyboard rules of the auction memo.

#include <gtest/gtest.h>

#include "diagram/auction_keys.h"
#include "form/headless/headless_session.h"

using namespace Qt::StringLiterals;

namespace {

TEST(AuctionKeys, KeyFilter) {
  const struct { char16_t typed; char16_t result; } rows[] = {
      // Suit initials in either case.
      {u's', u'\u2660'}, {u'S', u'\u2660'}, {u'h', u'\u2665'}, {u'H', u'\u2665'},
      {u'r', u'\u2666'}, {u'R', u'\u2666'}, {u'k', u'\u2663'}, {u'K', u'\u2663'},
      // Letters and signs that pass, lower case upper-cased.
      {u'd', u'D'}, {u'D', u'D'}, {u'a', u'A'}, {u'p', u'P'}, {u'u', u'U'},
      {u'*', u'*'}, {u'#', u'#'}, {u'?', u'?'},
      {u'0', u'0'}, {u'1', u'1'}, {u'7', u'7'}, {u'9', u'9'},
      {u'\b', u'\b'}, {u'\t', u'\t'}, {u'\r', u'\r'},
      // Swallowed: the blank, other letters, Danish letters, punctuation, the
      // suit symbols themselves, and the control characters of Ctrl+V, C, X.
      {u' ', 0}, {u'x', 0}, {u'N', 0}, {u'\u00f8', 0}, {u'\u00e6', 0}, {u'-', 0},
      {u'/', 0}, {u'\u2660', 0}, {u'\n', 0},
      {u'\x16', 0}, {u'\x03', 0}, {u'\x18', 0}, {u'\x1b', 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.typed));
    EXPECT_EQ(diagram::auctionKey(QChar(row.typed)), QChar(row.result));
  }
}

TEST(AuctionKeys, RedoubleRule) {
  const struct { QString line; QString result; } rows[] = {
      {u"\u2666"_s, u"RD"_s},
      {u"1\u2666"_s, u"1\u2666"_s},
      {u"7\u2666"_s, u"7\u2666"_s},
      {u"8\u2666"_s, u"8RD"_s},
      {u"0\u2666"_s, u"0RD"_s},
      {u"P\u2666"_s, u"PRD"_s},
      {u"1\u2660\tD\t\u2666"_s, u"1\u2660\tD\tRD"_s},
      {u"1\u2666\t2\u2666"_s, u"1\u2666\t2\u2666"_s},
      {u"RD"_s, u"RD"_s},
      {u""_s, u""_s},
      {u"\u2666P"_s, u"\u2666P"_s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    EXPECT_EQ(diagram::redoubledLine(row.line), row.result);
  }
}

TEST(AuctionKeys, NoteMarkers) {
  const struct { QString line; std::optional<QString> note; } rows[] = {
      {u"1\u2660*1"_s, u"*1: "_s},
      {u"P#2"_s, u"#2: "_s},
      {u"1\u2663\t1\u2665*12"_s, std::nullopt},  // the marker must stand right before the last digit
      {u"*1"_s, std::nullopt},                  // too short
      {u"1\u2660*"_s, std::nullopt},
      {u"1\u2660?1"_s, std::nullopt},
      {u"X*9"_s, u"*9: "_s},
      {u""_s, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    EXPECT_EQ(diagram::noteLineFor(row.line), row.note);
  }
}

TEST(AuctionKeys, LineAtOffset) {
  const QString text = u"ab\r\ncde\r\n\r\nf"_s;
  const struct { int offset; int start; int end; } rows[] = {
      {0, 0, 2}, {2, 0, 2}, {3, 0, 2},  // between CR and LF: still the first line
      {4, 4, 7}, {7, 4, 7}, {9, 9, 9}, {11, 11, 12}, {12, 11, 12}, {99, 11, 12}, {-1, 0, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.offset);
    const auto span = diagram::lineAt(text, row.offset);
    EXPECT_EQ(span.start, row.start);
    EXPECT_EQ(span.end, row.end);
  }
  EXPECT_EQ(diagram::lineAt(u"a\nb"_s, 2).start, 2);
  EXPECT_EQ(diagram::lineAt(u"a\rb"_s, 2).start, 2);
  EXPECT_EQ(diagram::lineAt(QString(), 0).end, 0);
}

// The clipboard shortcuts deliver control characters; they insert nothing and
// open no note line.
TEST(AuctionKeysForm, ClipboardShortcutsDoNothing) {
  form::HeadlessSession s;
  auto& memo = s.text(u"Memo8"_s);
  for (QChar c : u"1s*1"_s) memo.typeCharacter(c);
  ASSERT_EQ(s.text(u"Memo9"_s).text(), u"*1: "_s);
  for (char16_t c : {u'\x16', u'\x03', u'\x18'}) memo.typeCharacter(QChar(c));
  EXPECT_EQ(memo.text(), u"1\u2660*1"_s);
  EXPECT_EQ(s.text(u"Memo9"_s).text(), u"*1: "_s);
}

}  // namespace
