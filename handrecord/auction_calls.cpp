#include "handrecord/auction_calls.h"

#include "deal/numbering.h"

namespace handrecord {

namespace {

// The strain letters of PBN, clubs to no trump, beside the memo's forms.
constexpr char pbnStrains[5][3] = {"C", "D", "H", "S", "NT"};

QString memoStrain(int strain) {
  return strain == 4 ? QStringLiteral("UT") : QString(deal::suitSymbol(strain + 1));
}

// The strain 0..4 (clubs .. no trump) of a PBN strain text, any case; -1 for none.
int pbnStrainIndex(const QString& text) {
  for (int s = 0; s < 5; ++s)
    if (text.compare(QLatin1StringView(pbnStrains[s]), Qt::CaseInsensitive) == 0) return s;
  return -1;
}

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

QString memoCall(const QString& pbnCall) {
  const QString call = pbnCall.trimmed();
  if (call.compare(u"Pass", Qt::CaseInsensitive) == 0) return QStringLiteral("pas");
  if (call.compare(u"X", Qt::CaseInsensitive) == 0) return QStringLiteral("D");
  if (call.compare(u"XX", Qt::CaseInsensitive) == 0) return QStringLiteral("RD");
  const int level = levelOf(call);
  const int strain = level ? pbnStrainIndex(call.mid(1)) : -1;
  if (strain < 0) return {};
  return QString::number(level) + memoStrain(strain);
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
