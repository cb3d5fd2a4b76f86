#include "dealer/deal_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <map>

#include <QLocale>

#include "deal/vocabulary.h"
#include "dealer/deal_messages.h"

using namespace Qt::StringLiterals;

namespace dealer {
namespace {

namespace msg = deal_messages;
using deal::Seat;
using deal::Suit;

constexpr int SumKeys = 14 * 14 * 14 * 14;
int sumKey(const Lengths& l) { return ((l[0] * 14 + l[1]) * 14 + l[2]) * 14 + l[3]; }

Hand handOf(const deal::DealTable& table, Seat seat) {
  Hand hand;
  for (Suit suit : deal::AllSuits)
    for (int rank = 2; rank <= 14; ++rank)
      if (table.holder(suit, rank) == seat) hand.suits[int(suit)] |= rankBit(rank);
  return hand;
}

Lengths lengthsOf(const Hand& hand) {
  Lengths l{};
  for (int s = 0; s < 4; ++s) l[s] = std::popcount(unsigned(hand.suits[s]));
  return l;
}

bool atLeast(const Lengths& l, const Lengths& floor) {
  for (int s = 0; s < 4; ++s)
    if (l[s] < floor[s]) return false;
  return true;
}

// ---- What no deal can meet --------------------------------------------------------

// One way a seat may go, for the checks: the patterns of a line that hold its
// kept cards, and the fits the line needs.
struct Option {
  std::vector<int> patterns;
  const std::vector<FitDemand>* fits = nullptr;
};

bool fitsHold(const Option& option, const Lengths& own, const Lengths& partner) {
  if (!option.fits) return true;
  return std::all_of(option.fits->begin(), option.fits->end(),
                     [&](const FitDemand& fit) { return fitHolds(fit, own, partner); });
}

// A line's card rows that name a card another seat keeps can never be met.
bool cardRowsFree(const LineDemand& line, Seat seat, const std::array<Hand, 4>& kept) {
  for (const PhraseDemand& phrase : line.rest) {
    if (phrase.negated) continue;
    for (const CardRowDemand& row : phrase.cardRows)
      for (Seat other : deal::AllSeats)
        if (other != seat && (kept[int(other)].suits[row.suit] & row.named)) return false;
  }
  return true;
}

std::vector<Option> optionsOf(const SeatDemand& demand, bool counted, Seat seat, const std::array<Hand, 4>& kept) {
  const Lengths floor = lengthsOf(kept[int(seat)]);
  const auto& all = patterns();
  const auto listOf = [&](const PatternSet& set) {
    std::vector<int> list;
    for (int i = 0; i < PatternCount; ++i)
      if (set.test(i) && atLeast(all[i], floor)) list.push_back(i);
    return list;
  };
  std::vector<Option> options;
  if (!counted || !demand.constrains()) {
    options.push_back({listOf(PatternSet().set()), nullptr});
    return options;
  }
  for (const LineDemand& line : demand.lines)
    if (cardRowsFree(line, seat, kept)) options.push_back({listOf(line.patterns), &line.fits});
  return options;
}

// The suit totals a partnership can hold together.
std::vector<char> partnershipTotals(const std::vector<Option>& a, const std::vector<Option>& b) {
  std::vector<char> totals(SumKeys, 0);
  const auto& all = patterns();
  for (const Option& oa : a)
    for (const Option& ob : b)
      for (int pa : oa.patterns)
        for (int pb : ob.patterns) {
          const Lengths& la = all[pa];
          const Lengths& lb = all[pb];
          const Lengths sum{la[0] + lb[0], la[1] + lb[1], la[2] + lb[2], la[3] + lb[3]};
          if (sum[0] > 13 || sum[1] > 13 || sum[2] > 13 || sum[3] > 13) continue;
          if (fitsHold(oa, la, lb) && fitsHold(ob, lb, la)) totals[sumKey(sum)] = 1;
        }
  return totals;
}

// Whether the seats marked in `counted` can meet their lines together (the
// others free), by lengths, patterns and fits.
bool feasible(const SeatDemands& seats, const std::array<bool, 4>& counted, const std::array<Hand, 4>& kept) {
  std::array<std::vector<Option>, 4> options;
  for (Seat seat : deal::AllSeats) {
    options[int(seat)] = optionsOf(seats[int(seat)], counted[int(seat)], seat, kept);
    if (options[int(seat)].empty()) return false;
  }
  const std::vector<char> ns = partnershipTotals(options[int(Seat::North)], options[int(Seat::South)]);
  const std::vector<char> ew = partnershipTotals(options[int(Seat::East)], options[int(Seat::West)]);
  for (int h = 0; h <= 13; ++h)
    for (int d = 0; d <= 13; ++d)
      for (int c = 0; c <= 13; ++c)
        for (int s = 0; s <= 13; ++s)
          if (ns[sumKey({s, h, d, c})] && ew[sumKey({13 - s, 13 - h, 13 - d, 13 - c})]) return true;
  return false;
}

// ---- Drawing ------------------------------------------------------------------------------

double binomial(int n, int k) {
  static const auto table = [] {
    std::array<std::array<double, 14>, 14> t{};
    for (int m = 0; m <= 13; ++m) {
      t[m][0] = 1;
      for (int j = 1; j <= m; ++j) t[m][j] = t[m - 1][j - 1] + (j <= m - 1 ? t[m - 1][j] : 0);
    }
    return t;
  }();
  return k < 0 || k > n ? 0 : table[n][k];
}

}  // namespace

std::optional<QString> impossibility(const SeatDemands& seats, const deal::DealTable& kept) {
  std::array<Hand, 4> keptHands;
  for (Seat seat : deal::AllSeats) keptHands[int(seat)] = handOf(kept, seat);
  const std::array<Hand, 4> nothingKept{};
  std::vector<Seat> constrained;
  for (Seat seat : deal::AllSeats)
    if (seats[int(seat)].constrains()) constrained.push_back(seat);

  for (Seat seat : constrained) {
    std::array<bool, 4> counted{};
    counted[int(seat)] = true;
    if (!feasible(seats, counted, nothingKept)) return msg::seatImpossible(deal::danishName(seat));
    const Hand& own = keptHands[int(seat)];
    bool keptBreaks = !feasible(seats, counted, keptHands);
    if (!keptBreaks && kept.cardCount(seat) == 13) keptBreaks = !mayMeet(seats[int(seat)], factsOf(own), own);
    if (keptBreaks) return msg::keptCardsBreakLines(deal::danishName(seat));
  }
  for (size_t i = 0; i < constrained.size(); ++i)
    for (size_t j = i + 1; j < constrained.size(); ++j) {
      std::array<bool, 4> counted{};
      counted[int(constrained[i])] = counted[int(constrained[j])] = true;
      if (!feasible(seats, counted, keptHands))
        return msg::seatsImpossible({deal::danishName(constrained[i]), deal::danishName(constrained[j])});
    }
  if (constrained.size() > 2) {
    std::array<bool, 4> counted{};
    QStringList names;
    for (Seat seat : constrained) {
      counted[int(seat)] = true;
      names << deal::danishName(seat);
    }
    if (!feasible(seats, counted, keptHands)) return msg::seatsImpossible(names);
  }
  return std::nullopt;
}

struct DealSampler::State {
  SeatDemands seats;
  std::mt19937_64 random;

  std::array<Hand, 4> kept{};
  std::array<Lengths, 4> keptLengths{};
  std::array<int, 4> keptCount{};
  std::array<bool, 4> fitSeat{};

  // The cards nobody keeps, by suit (ranks), shuffled in place as they are drawn.
  std::array<std::array<std::uint8_t, 13>, 4> deck{};
  Lengths free{};

  // Seats drawn pattern first, and the patterns each may have.
  std::vector<int> shapeSeats;
  std::vector<std::vector<int>> shapePatterns;
  // Weighted number of ways for the shape seats from each level on, by what
  // is left free; -1 until computed.
  std::vector<std::vector<double>> ways;
  std::vector<double> firstLevelTotals;  // running totals of the first level's weights
  std::vector<int> strengthSeats;       // constrained, any pattern
  std::vector<int> freeSeats;           // unconstrained

  bool anyDeal = true;

  std::uint32_t below(std::uint32_t n) {
    // Lemire's unbiased multiply-shift.
    std::uint64_t m = std::uint64_t(std::uint32_t(random() >> 32)) * n;
    std::uint32_t low = std::uint32_t(m);
    if (low < n) {
      const std::uint32_t threshold = std::uint32_t(-n) % n;
      while (low < threshold) {
        m = std::uint64_t(std::uint32_t(random() >> 32)) * n;
        low = std::uint32_t(m);
      }
    }
    return std::uint32_t(m >> 32);
  }
  double unit() { return double(random() >> 11) * 0x1.0p-53; }

  // The need of a seat at `level` for pattern p: cards to draw per suit.
  Lengths need(size_t level, int p) const {
    const Lengths& l = patterns()[p];
    const Lengths& k = keptLengths[shapeSeats[level]];
    return {l[0] - k[0], l[1] - k[1], l[2] - k[2], l[3] - k[3]};
  }

  double weight(size_t level, int p, const Lengths& left) {
    const Lengths n = need(level, p);
    double w = 1;
    for (int s = 0; s < 4; ++s) {
      if (n[s] > left[s]) return 0;
      w *= binomial(left[s], n[s]);
    }
    return w * waysFrom(level + 1, {left[0] - n[0], left[1] - n[1], left[2] - n[2], left[3] - n[3]});
  }

  double waysFrom(size_t level, const Lengths& left) {
    if (level == shapeSeats.size()) return 1;
    double& cached = ways[level][sumKey(left)];
    if (cached < 0) {
      double total = 0;
      for (int p : shapePatterns[level]) total += weight(level, p, left);
      cached = total;
    }
    return cached;
  }

  // Draws `count` cards of suit s into hand.
  void drawSuit(int s, int count, int& left, Hand& hand) {
    auto& cards = deck[s];
    for (int j = 0; j < count; ++j) {
      const std::uint32_t k = below(std::uint32_t(left));
      std::swap(cards[k], cards[left - 1]);
      hand.suits[s] |= rankBit(cards[left - 1]);
      --left;
    }
  }
};

DealSampler::DealSampler(const SeatDemands& seats, const deal::DealTable& kept, std::uint64_t seed)
    : state_(new State) {
  State& st = *state_;
  st.seats = seats;
  st.random.seed(seed);
  for (Seat seat : deal::AllSeats) {
    const int i = int(seat);
    st.kept[i] = handOf(kept, seat);
    st.keptLengths[i] = lengthsOf(st.kept[i]);
    st.keptCount[i] = kept.cardCount(seat);
    st.fitSeat[i] = seats[i].hasFits();
  }
  for (int s = 0; s < 4; ++s) {
    int n = 0;
    for (int rank = 2; rank <= 14; ++rank)
      if (!kept.holder(Suit(s), rank)) st.deck[s][n++] = std::uint8_t(rank);
    st.free[s] = n;
  }
  // Seats with few patterns first: they reject soonest.
  std::vector<std::pair<size_t, int>> shaped;
  for (Seat seat : deal::AllSeats) {
    const int i = int(seat);
    if (!seats[i].constrains()) {
      st.freeSeats.push_back(i);
      continue;
    }
    const PatternSet set = seats[i].patterns();
    if (set.all()) st.strengthSeats.push_back(i);
    else shaped.push_back({set.count(), i});
  }
  std::sort(shaped.begin(), shaped.end());
  for (const auto& [size, i] : shaped) {
    st.shapeSeats.push_back(i);
    const PatternSet set = seats[i].patterns();
    std::vector<int> list;
    for (int p = 0; p < PatternCount; ++p)
      if (set.test(p) && atLeast(patterns()[p], st.keptLengths[i])) list.push_back(p);
    st.shapePatterns.push_back(std::move(list));
  }
  st.ways.assign(st.shapeSeats.size(), std::vector<double>(SumKeys, -1.0));
  if (!st.shapeSeats.empty()) {
    double running = 0;
    for (int p : st.shapePatterns[0]) {
      running += st.weight(0, p, st.free);
      st.firstLevelTotals.push_back(running);
    }
    st.anyDeal = running > 0;
  }
}

DealSampler::~DealSampler() { delete state_; }

bool DealSampler::tryOnce(deal::DealTable& out) {
  State& st = *state_;
  if (!st.anyDeal) return false;
  std::array<Hand, 4> hands = st.kept;
  std::array<HandFacts, 4> facts{};
  Lengths left = st.free;
  Lengths deckLeft = st.free;

  // The shape seats: a pattern each, then its cards suit by suit.
  for (size_t level = 0; level < st.shapeSeats.size(); ++level) {
    const std::vector<int>& list = st.shapePatterns[level];
    int chosen = -1;
    if (level == 0) {
      const double u = st.unit() * st.firstLevelTotals.back();
      const auto at = std::upper_bound(st.firstLevelTotals.begin(), st.firstLevelTotals.end(), u);
      chosen = list[std::min<size_t>(size_t(at - st.firstLevelTotals.begin()), list.size() - 1)];
    } else {
      double u = st.unit() * st.waysFrom(level, left);
      for (int p : list) {
        const double w = st.weight(level, p, left);
        if (w <= 0) continue;
        chosen = p;
        if ((u -= w) < 0) break;
      }
    }
    const int seat = st.shapeSeats[level];
    const Lengths n = st.need(level, chosen);
    for (int s = 0; s < 4; ++s) {
      st.drawSuit(s, n[s], deckLeft[s], hands[seat]);
      left[s] -= n[s];
    }
    facts[seat] = factsOf(hands[seat]);
    if (!mayMeet(st.seats[seat], facts[seat], hands[seat])) return false;
  }

  // The rest of the cards in one pool.
  std::array<std::uint8_t, 52> pool{};  // suit * 16 + rank
  int poolSize = 0;
  for (int s = 0; s < 4; ++s)
    for (int j = 0; j < deckLeft[s]; ++j) pool[poolSize++] = std::uint8_t(s * 16 + st.deck[s][j]);
  const auto drawPool = [&](int seat) {
    for (int j = st.keptCount[seat]; j < 13; ++j) {
      const std::uint32_t k = st.below(std::uint32_t(poolSize));
      std::swap(pool[k], pool[poolSize - 1]);
      const std::uint8_t card = pool[--poolSize];
      hands[seat].suits[card >> 4] |= rankBit(card & 15);
    }
  };
  for (int seat : st.strengthSeats) {
    drawPool(seat);
    facts[seat] = factsOf(hands[seat]);
    if (!mayMeet(st.seats[seat], facts[seat], hands[seat])) return false;
  }
  for (size_t i = 0; i < st.freeSeats.size(); ++i) {
    const int seat = st.freeSeats[i];
    if (i + 1 < st.freeSeats.size()) {
      drawPool(seat);
    } else {
      for (int j = 0; j < poolSize; ++j) hands[seat].suits[pool[j] >> 4] |= rankBit(pool[j] & 15);
      poolSize = 0;
    }
  }

  // Fits need the partner's hand.
  for (int seat = 0; seat < 4; ++seat) {
    if (!st.fitSeat[seat]) continue;
    const int partner = int(deal::partnerOf(Seat(seat)));
    if (!meets(st.seats[seat], facts[seat], hands[seat], lengthsOf(hands[partner]))) return false;
  }

  out.clear();
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s)
      for (SuitMask m = hands[seat].suits[s]; m; m &= SuitMask(m - 1))
        out.setHolder(Suit(s), std::countr_zero(unsigned(m)) + 2, Seat(seat));
  return true;
}

SearchResult searchDeals(const SeatDemands& seats, const deal::DealTable& kept, int count, std::uint64_t seed,
                         std::uint64_t cap, const KeepGoing& keepGoing) {
  const auto start = std::chrono::steady_clock::now();
  SearchResult result;
  DealSampler sampler(seats, kept, seed);
  deal::DealTable table;
  constexpr std::uint64_t AskEvery = 1 << 16;
  while (int(result.deals.size()) < count) {
    if (result.tries >= cap) {
      result.reachedCap = true;
      break;
    }
    ++result.tries;
    const bool found = sampler.tryOnce(table);
    if (found) result.deals.push_back(table);
    if (keepGoing && (found || result.tries % AskEvery == 0) && int(result.deals.size()) < count &&
        !keepGoing(int(result.deals.size()), result.tries)) {
      result.cancelled = true;
      break;
    }
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

namespace {

// "5332"; "7-6-0-0"-style with dashes when a suit has ten or more cards.
QString shapeText(Lengths l) {
  std::sort(l.begin(), l.end(), std::greater<>());
  const bool long10 = l[0] >= 10;
  QStringList parts;
  for (int n : l) parts << QString::number(n);
  return parts.join(long10 ? u"-"_s : QString());
}

}  // namespace

QStringList searchSummary(const SearchResult& result, const SeatDemands& seats) {
  const QLocale danish(QLocale::Danish, QLocale::Denmark);
  QStringList lines;
  lines << u"%1 spil fundet efter %2 forsøg på %3 s"_s.arg(result.deals.size())
               .arg(danish.toString(qulonglong(result.tries)))
               .arg(danish.toString(result.seconds, 'f', 1));
  if (result.deals.empty()) return lines;
  for (Seat seat : deal::AllSeats) {
    if (!seats[int(seat)].constrains()) continue;
    int lowest = 40, highest = 0;
    double sum = 0;
    std::map<QString, int> shapes;
    for (const deal::DealTable& table : result.deals) {
      const HandFacts f = factsOf(handOf(table, seat));
      lowest = std::min(lowest, f.honourPoints);
      highest = std::max(highest, f.honourPoints);
      sum += f.honourPoints;
      ++shapes[shapeText(f.lengths)];
    }
    std::vector<std::pair<int, QString>> byCount;
    for (const auto& [shape, n] : shapes) byCount.push_back({-n, shape});
    std::sort(byCount.begin(), byCount.end());
    QStringList common;
    for (size_t i = 0; i < byCount.size() && i < 3; ++i)
      common << u"%1 %2 %"_s.arg(byCount[i].second)
                    .arg(qRound(100.0 * -byCount[i].first / double(result.deals.size())));
    lines << u"%1: HP %2-%3, gennemsnit %4; %5"_s.arg(deal::danishName(seat))
                 .arg(lowest)
                 .arg(highest)
                 .arg(danish.toString(sum / double(result.deals.size()), 'f', 1))
                 .arg(common.join(u", "_s));
  }
  return lines;
}

}  // namespace dealer
