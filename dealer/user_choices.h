#pragma once
// The record of one Dealer constraint line: length intervals for the pattern,
// the suits and the suit groups, intervals for the measures of strength,
// flags and counts describing the line, and lists of distributions.

#include <array>

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace dealer {

// A length or strength interval. -1 in either bound means that no bound is given.
struct Interval {
  qint32 min = -1;
  qint32 max = -1;
  friend bool operator==(const Interval&, const Interval&) = default;
};

// N values numbered 1 to N, as the rows of the record are numbered.
template <typename T, int N>
class Rows {
 public:
  static constexpr int count = N;
  T& operator[](int row) {
    Q_ASSERT(row >= 1 && row <= N);
    return items_[row - 1];
  }
  const T& operator[](int row) const {
    Q_ASSERT(row >= 1 && row <= N);
    return items_[row - 1];
  }
  friend bool operator==(const Rows&, const Rows&) = default;

 private:
  std::array<T, N> items_{};
};

// The rows of Colors, Fit and Cardrow: 1 to 4 the lengths of a pattern (A to
// D), 5 to 8 the suits from spades to clubs, 9 to 20 the suit groups in pairs
// (major, minor, black, red, pointed, rounded).
inline constexpr int ColorRows = 20;
// The rows of Qualities: 1 to 7 the measures of strength; row 8 has no measure.
inline constexpr int QualityRows = 8;
inline constexpr int QualityMeasures = 7;

// The listing's label of a row of Colors (1 to 20) or Qualities (1 to 7):
// the name padded with blanks to 11 characters, then ": ".
QString colorRowLabel(int row);
QString qualityRowLabel(int row);

}  // namespace dealer

// A card row of a suit: a holding written with card letters.
struct tCardrow {
  qint32 color = 0;
  QString row;
};

// A fit in a suit: the suit and its length interval.
struct tFit {
  qint32 color = 0;
  qint32 minlength = 0;
  qint32 maxlength = 0;
};

struct UserChoices {
  dealer::Rows<dealer::Interval, dealer::ColorRows> Colors;
  dealer::Rows<dealer::Interval, dealer::ColorRows> Fit;
  dealer::Rows<QString, dealer::ColorRows> Cardrow;
  dealer::Rows<dealer::Interval, dealer::QualityRows> Qualities;
  bool Og = false;
  bool Eller = false;
  bool Equal = false;
  bool CardrowFound = false;
  qint32 ColorCount = -1;
  qint32 QualityCount = -1;
  qint32 NumberCount = -1;
  qint32 ClCount = -1;
  // The largest and second-largest maximum among rows 1 to 4 of Colors.
  qint32 MaxLength1 = -1;
  qint32 MaxLength2 = -1;
  // Distributions are texts of four lengths, spades first, such as "5 3 3 2".
  QStringList FixedDistrib;
  QStringList ValidDistrib;
  QStringList ValidDistribTemp;
  QStringList Distributions;
  // Room for 20 number lines of four suit intervals each.
  dealer::Rows<dealer::Rows<dealer::Interval, 4>, 20> ArrDistrib;
};

// Sets every field to "nothing chosen": all intervals of Colors and Fit and
// rows 1 to 7 of Qualities to -1, the card rows empty, the flags false, the
// counts -1 and the four lists empty. Row 8 of Qualities and ArrDistrib keep
// what they hold.
void Dealer_UserchoicesReset(UserChoices& UC);

namespace dealer {

// The 29 lines that list a record: MaxLength1, MaxLength2, then every row of
// Colors and rows 1 to 7 of Qualities as label, minimum, " * ", maximum.
QStringList userChoicesListing(const UserChoices& UC);

}  // namespace dealer
