#include "handrecord/auction_calls.h"

#include "deal/numbering.h"
#include "text/folded_words.h"

namespace handrecord {

namespace {

// The strain letters of PBN, clubs to no trump, beside the memo's forms.
constexpr char pbnStrains[5][3] = {"C", "D", "H", "S", "NT"};

// The strain 0..4 of a memo strain: a suit symbol, "UT" in any case, or the
// PBN letter; -1 for none.
int memoStrainIndex(const QString& text) {
  if (text.size() == 1) {
    for (int s = 0; s < 4; ++s)
      if (text[0] == deal::suitSymbol(s + 1)) return s;
  }
  if (text.compare(u"UT", Qt::CaseInsensitive) == 0) return 4;
  return pbnStrainIndex(text);
}

int levelOf(const QString& call) {
  if (call.size() < 2) return 0;
  const char16_t c = call[0].unicode();
  return c >= u'1' && c <= u'7' ? c - u'0' : 0;
}

}  // namespace

int pbnStrainIndex(QStringView text) {
  // Letters compared case-folded, as a comparison in any case does.
  if (text.size() == 2) return text::isFoldedWord(text, u"nt") ? 4 : -1;
  if (text.size() != 1) return -1;
  switch (text::folded(text[0]).unicode()) {
    case u'c': return 0;
    case u'd': return 1;
    case u'h': return 2;
    case u's': return 3;
    default: return -1;
  }
}

void appendMemoBid(ShortText& out, int level, int strain) {
  out += QChar(u'0' + level);
  if (strain == 4) out += u"UT";
  else out += deal::suitSymbol(strain + 1);
}

QString memoCall(const QString& pbnCall) {
  const QString call = pbnCall.trimmed();
  if (call.compare(u"Pass", Qt::CaseInsensitive) == 0) return QStringLiteral("pas");
  if (call.compare(u"X", Qt::CaseInsensitive) == 0) return QStringLiteral("D");
  if (call.compare(u"XX", Qt::CaseInsensitive) == 0) return QStringLiteral("RD");
  const int level = levelOf(call);
  const int strain = level ? pbnStrainIndex(call.mid(1)) : -1;
  if (strain < 0) return {};
  ShortText bid;
  appendMemoBid(bid, level, strain);
  return bid.toString();
}

QString pbnCall(const QString& memoCall) {
  const QString call = memoCall.trimmed();
  if (call.compare(u"pas", Qt::CaseInsensitive) == 0 || call.compare(u"P", Qt::CaseInsensitive) == 0 ||
      call.compare(u"Pass", Qt::CaseInsensitive) == 0)
    return QStringLiteral("Pass");
  if (call.compare(u"D", Qt::CaseInsensitive) == 0 || call.compare(u"X", Qt::CaseInsensitive) == 0)
    return QStringLiteral("X");
  if (call.compare(u"RD", Qt::CaseInsensitive) == 0 || call.compare(u"XX", Qt::CaseInsensitive) == 0)
    return QStringLiteral("XX");
  const int level = levelOf(call);
  const int strain = level ? memoStrainIndex(call.mid(1)) : -1;
  if (strain < 0) return {};
  return QString::number(level) + QLatin1StringView(pbnStrains[strain]);
}

QString auctionMemo(const QStringList& cells) {
  QString memo;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0) memo += (i % 4 == 0) ? QStringLiteral("\r\n") : QStringLiteral("\t");
    memo += cells[i];
  }
  return memo;
}

QStringList auctionCells(const QString& memo) {
  QStringList cells;
  QString cell;
  for (const QChar c : memo) {
    if (c == u'\t' || c == u' ' || c == u'\r' || c == u'\n') {
      if (!cell.isEmpty()) cells.append(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (!cell.isEmpty()) cells.append(cell);
  return cells;
}

}  // namespace handrecord
