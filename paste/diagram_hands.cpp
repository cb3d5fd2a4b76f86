#include "paste/diagram_hands.h"

#include "deal/numbering.h"

namespace paste {

// The holdings of a line cut into runs that may belong to one hand: suits
// going down, a named seat or a dotted hand starting a new run, every
// unlabelled row a run of its own.
HandAssembler::Fragments HandAssembler::fragmentsOf(const QList<Holding>& holdings) {
  Fragments fragments;
  for (qsizetype i = 0; i < holdings.size(); ++i) {
    const Holding& h = holdings.at(i);
    bool fresh = fragments.isEmpty() || h.suit == 0 || h.seat != 0;
    if (!fresh) {
      const Holding& before = holdings.at(i - 1);
      fresh = before.suit == 0 || h.suit >= before.suit || (h.wholeHand && h.suit == deal::Spades) ||
              (before.wholeHand && !h.wholeHand);
    }
    if (fresh) fragments.append(Fragment{i, i});
    fragments.last().end = i + 1;
  }
  return fragments;
}

void HandAssembler::append(Lane& lane, const QList<Holding>& holdings, Fragment fragment, int lineIndex) {
  for (qsizetype k = fragment.begin; k < fragment.end; ++k) {
    const Holding& h = holdings.at(k);
    const int suit = h.suit == 0 ? lane.nextSuit : h.suit;
    if (suit < deal::Clubs || suit > deal::Spades) continue;
    QList<int>& ranks = lane.placed.hand.ranks[suit];
    ranks.reserve(ranks.size() + h.ranks.size());
    for (const int rank : h.ranks) ranks.append(rank);
    lane.nextSuit = suit - 1;
    ++lane.suitsWritten;
  }
  lane.placed.lastLine = lineIndex;
  lane.placed.complete = lane.nextSuit == 0;
}

void HandAssembler::addLine(int lineIndex, const DiagramLine& line) {
  if (!line.seatLabels.isEmpty()) {
    pendingSeats_ = line.seatLabels;
    return;
  }
  if (line.prose) {
    close();
    pendingSeats_.clear();
    return;
  }
  if (line.holdings.isEmpty()) return;
  const Fragments fragments = fragmentsOf(line.holdings);
  bool continues = !lanes_.isEmpty() && lanes_.size() == fragments.size();
  for (qsizetype i = 0; continues && i < fragments.size(); ++i) {
    const Lane& lane = lanes_.at(i);
    const Holding& first = line.holdings.at(fragments.at(i).begin);
    continues = lane.nextSuit > 0 && first.seat == 0 &&
                (first.suit == 0 ? lane.unlabelled : !lane.unlabelled && first.suit == lane.nextSuit);
  }
  if (!continues) {
    close();
    const bool labelsFit = pendingSeats_.size() == fragments.size();
    for (qsizetype i = 0; i < fragments.size(); ++i) {
      Lane lane;
      const Holding& first = line.holdings.at(fragments.at(i).begin);
      lane.unlabelled = first.suit == 0;
      lane.placed.firstLine = lineIndex;
      lane.placed.seat = first.seat;
      if (lane.placed.seat == 0 && labelsFit) lane.placed.seat = pendingSeats_.at(i);
      lanes_.append(lane);
    }
  }
  pendingSeats_.clear();
  for (qsizetype i = 0; i < fragments.size(); ++i) append(lanes_[i], line.holdings, fragments.at(i), lineIndex);
  bool allComplete = true;
  for (const Lane& lane : lanes_) allComplete = allComplete && lane.nextSuit == 0;
  if (allComplete) close();
}

void HandAssembler::close() {
  HandGroup group;
  for (Lane& lane : lanes_) {
    if (lane.suitsWritten < 2) continue;
    if (group.hands.isEmpty()) group.firstLine = lane.placed.firstLine;
    group.lastLine = std::max(group.lastLine, lane.placed.lastLine);
    group.hands.append(std::move(lane.placed));  // the lanes are cleared below
  }
  if (!group.hands.isEmpty()) groups_.append(std::move(group));
  lanes_.clear();
}

QList<HandGroup> HandAssembler::finish() {
  close();
  return groups_;
}

}  // namespace paste
