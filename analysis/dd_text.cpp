#include "analysis/dd_text.h"

#include "deal/numbering.h"

using namespace Qt::StringLiterals;

namespace analysis {

namespace {

QString column(const QString& text) { return text.rightJustified(3, u' '); }

QString declarerText(const ParContract& contract) {
  if (contract.seat) return seatText(*contract.seat);
  return contract.side == Side::NorthSouth ? u"NS"_s : u"\u00d8V"_s;
}

QString contractText(const ParContract& contract) {
  QString text = QString::number(contract.level) + strainText(contract.strain);
  if (contract.doubled) text += u'X';
  text += u' ' + declarerText(contract);
  if (contract.result > 0) text += u" +"_s + QString::number(contract.result);
  if (contract.result < 0) text += u" -"_s + QString::number(-contract.result);
  return text;
}

}  // namespace

QString strainText(Strain strain) {
  switch (strain) {
    case Strain::Clubs: return QString(deal::suitSymbol(deal::Clubs));
    case Strain::Diamonds: return QString(deal::suitSymbol(deal::Diamonds));
    case Strain::Hearts: return QString(deal::suitSymbol(deal::Hearts));
    case Strain::Spades: return QString(deal::suitSymbol(deal::Spades));
    case Strain::NoTrump: return u"UT"_s;
  }
  return {};
}

QString seatText(Seat seat) {
  switch (seat) {
    case Seat::North: return deal::playerLetter(deal::North);
    case Seat::South: return deal::playerLetter(deal::South);
    case Seat::East: return deal::playerLetter(deal::East);
    case Seat::West: return deal::playerLetter(deal::West);
  }
  return {};
}

QStringList ddTableLines(const TrickTable& table) {
  QString header = u" "_s;
  for (Strain strain : AllStrains) header += column(strainText(strain));
  QStringList lines{header};
  for (Seat seat : AllSeats) {
    QString line = seatText(seat);
    for (Strain strain : AllStrains) line += column(QString::number(table.tricks(seat, strain)));
    lines << line;
  }
  return lines;
}

QString ddParLine(const ParResult& par) {
  if (par.passedOut()) return u"Par: 0"_s;
  QString line = u"Par: "_s + (par.score > 0 ? u"+"_s : QString()) + QString::number(par.score);
  for (size_t i = 0; i < par.contracts.size(); ++i)
    line += (i == 0 ? u" "_s : u", "_s) + contractText(par.contracts[i]);
  return line;
}

}  // namespace analysis
