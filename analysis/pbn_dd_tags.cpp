#include "analysis/pbn_dd_tags.h"

using namespace Qt::StringLiterals;

namespace analysis {

namespace {

// PBN lists the strains from no trumps down and the seats N, S, E, W.
constexpr Strain PbnStrainOrder[] = {Strain::NoTrump, Strain::Spades, Strain::Hearts,
                                     Strain::Diamonds, Strain::Clubs};

QString pbnStrain(Strain strain) {
  switch (strain) {
    case Strain::Clubs: return u"C"_s;
    case Strain::Diamonds: return u"D"_s;
    case Strain::Hearts: return u"H"_s;
    case Strain::Spades: return u"S"_s;
    case Strain::NoTrump: return u"NT"_s;
  }
  return {};
}

QString pbnSeat(Seat seat) {
  switch (seat) {
    case Seat::North: return u"N"_s;
    case Seat::South: return u"S"_s;
    case Seat::East: return u"E"_s;
    case Seat::West: return u"W"_s;
  }
  return {};
}

QString pbnContract(const ParContract& c) {
  QString text = c.seat ? pbnSeat(*c.seat) : (c.side == Side::NorthSouth ? u"NS"_s : u"EW"_s);
  text += u' ' + QString::number(c.level) + pbnStrain(c.strain);
  if (c.doubled) text += u'X';
  if (c.result > 0) text += u'+' + QString::number(c.result);
  if (c.result < 0) text += QString::number(c.result);
  return text;
}

}  // namespace

QString doubleDummyTricksValue(const TrickTable& table) {
  QString digits;
  for (Seat seat : AllSeats)
    for (Strain strain : PbnStrainOrder) digits += QString::number(table.tricks(seat, strain), 16);
  return digits;
}

QString optimumResultTableValue() { return u"Declarer;Denomination\\2R;Result\\2R"_s; }

QStringList optimumResultTableRows(const TrickTable& table) {
  QStringList rows;
  for (Seat seat : AllSeats)
    for (Strain strain : PbnStrainOrder)
      rows << pbnSeat(seat) + u' ' + pbnStrain(strain).rightJustified(2, u' ') + u' ' +
                  QString::number(table.tricks(seat, strain)).rightJustified(2, u' ');
  return rows;
}

QString parContractValue(const ParResult& par) {
  if (par.passedOut()) return u"pass"_s;
  QStringList contracts;
  for (const ParContract& c : par.contracts) contracts << pbnContract(c);
  return contracts.join(u"; "_s);
}

QString optimumScoreValue(const ParResult& par) { return u"NS "_s + QString::number(par.score); }

}  // namespace analysis
