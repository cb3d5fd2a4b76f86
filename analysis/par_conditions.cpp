#include "analysis/par_conditions.h"

namespace analysis {

namespace {

std::optional<Seat> dealerOf(QChar c) {
  switch (c.unicode()) {
    case u'N': return Seat::North;
    case u'\u00d8': return Seat::East;
    case u'S': return Seat::South;
    case u'V': return Seat::West;
    default: return std::nullopt;
  }
}

}  // namespace

Vulnerability vulnerabilityOf(const QString& zone) {
  if (zone == u"NS") return Vulnerability::NorthSouth;
  if (zone == u"\u00d8V") return Vulnerability::EastWest;
  if (zone == u"Alle") return Vulnerability::Both;
  return Vulnerability::None;
}

ParConditions parConditionsOf(const QString& dealerZoneText) {
  ParConditions conditions;
  if (!dealerZoneText.isEmpty()) conditions.dealer = dealerOf(dealerZoneText.at(0));
  conditions.vulnerability = vulnerabilityOf(dealerZoneText.mid(2));
  return conditions;
}

}  // namespace analysis
