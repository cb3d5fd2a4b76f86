#include "handrecord/pbn_word_pool.h"

#include <atomic>
#include <memory>
#include <vector>

#include <QMutex>
#include <QSet>
#include <QStringList>

namespace handrecord {

namespace {

// The spelling of a text of at most four characters as one number.
quint64 keyOf(QStringView word) {
  quint64 key = 0;
  for (const QChar c : word) key = key << 16 | c.unicode();
  return key;
}

qsizetype slotOf(quint64 key, qsizetype size, qsizetype slotCount) {
  const quint64 mixed = (key ^ quint64(size)) * 0x9E3779B97F4A7C15ull;
  return qsizetype((mixed >> 40) % quint64(slotCount));
}

constexpr qsizetype VocabularySlots = 512;

// The words hand records are made of: calls, contracts, seats, sides,
// vulnerabilities, tricks, note references and cards. They are held for the
// program's life, so a copy of one shares it without counting.
class Vocabulary {
 public:
  Vocabulary() {
    QStringList words{QStringLiteral("Pass"), QStringLiteral("AP"), QStringLiteral("X"), QStringLiteral("XX"),
                      QStringLiteral("-"), QStringLiteral("?"), QStringLiteral("N"), QStringLiteral("E"),
                      QStringLiteral("S"), QStringLiteral("W"), QStringLiteral("NS"), QStringLiteral("EW"),
                      QStringLiteral("None"), QStringLiteral("All"), QStringLiteral("Both"), QStringLiteral("Love"),
                      QStringLiteral("MP"), QStringLiteral("IMP"), QStringLiteral("BAM"), QStringLiteral("^R")};
    const QString strains[] = {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("H"), QStringLiteral("S"),
                               QStringLiteral("NT")};
    for (int level = 1; level <= 7; ++level)
      for (const QString& strain : strains)
        for (const QString& doubling : {QString(), QStringLiteral("X"), QStringLiteral("XX")})
          words << QString::number(level) + strain + doubling;
    for (int tricks = 0; tricks <= 13; ++tricks) words << QString::number(tricks);
    for (int note = 1; note <= 9; ++note) words << QStringLiteral("=%1=").arg(note);
    for (const QChar suit : QStringView(u"SHDC"))
      for (const QChar rank : QStringView(u"AKQJT98765432")) words << QString(suit) + rank;
    words.removeIf([](const QString& word) { return word.size() > 4; });  // "1NTXX" is never looked up
    // Every word's characters in one string that is never changed again;
    // the entries point into it.
    storage_ = words.join(QString());
    qsizetype at = 0;
    for (const QString& word : words) {
      const quint64 key = keyOf(word);
      qsizetype slot = slotOf(key, word.size(), VocabularySlots);
      while (!entries_[slot].text.isNull()) slot = (slot + 1) % VocabularySlots;
      entries_[slot] = {key, word.size(), QString::fromRawData(storage_.constData() + at, word.size())};
      at += word.size();
    }
  }

  // The held string of the word, or a null string.
  QString find(quint64 key, qsizetype size) const {
    for (qsizetype slot = slotOf(key, size, VocabularySlots);; slot = (slot + 1) % VocabularySlots) {
      const Entry& e = entries_[slot];
      if (e.text.isNull()) return {};
      if (e.key == key && e.size == size) return e.text;
    }
  }

 private:
  struct Entry {
    quint64 key = 0;
    qsizetype size = 0;
    QString text;
  };
  QString storage_;
  std::array<Entry, VocabularySlots> entries_;
};

// The values held for the program's life. Their characters are kept in
// blocks that never move or go away; the strings point into them.
class HeldValues {
 public:
  QString held(const QString& value) {
    if (full_.load(std::memory_order_relaxed)) return value;
    const QMutexLocker lock(&mutex_);
    if (const auto it = values_.constFind(value); it != values_.cend()) return *it;
    if (used_ + value.size() > Capacity) {
      full_.store(true, std::memory_order_relaxed);
      return value;
    }
    if (value.size() > blockLeft_) {
      const qsizetype size = qMax(BlockSize, value.size());
      blocks_.push_back(std::make_unique<QChar[]>(size_t(size)));
      next_ = blocks_.back().get();
      blockLeft_ = size;
    }
    QChar* const at = next_;
    std::copy(value.cbegin(), value.cend(), at);
    next_ += value.size();
    blockLeft_ -= value.size();
    used_ += value.size();
    const QString kept = QString::fromRawData(at, value.size());
    values_.insert(kept);
    return kept;
  }

 private:
  static constexpr qsizetype Capacity = 1 << 20;  // characters
  static constexpr qsizetype BlockSize = 1 << 14;

  QMutex mutex_;
  std::atomic<bool> full_{false};
  QSet<QString> values_;
  std::vector<std::unique_ptr<QChar[]>> blocks_;
  QChar* next_ = nullptr;  // where the next value's characters go
  qsizetype blockLeft_ = 0;
  qsizetype used_ = 0;
};

// The vocabulary's string of the word; a null string for a word not in it.
QString vocabularyWord(QStringView word) {
  static const Vocabulary vocabulary;
  if (word.isEmpty() || word.size() > 4) return {};
  return vocabulary.find(keyOf(word), word.size());
}

}  // namespace

QString WordPool::held(const QString& value) {
  if (!value.data_ptr().isMutable()) return value;  // held, or a literal
  static HeldValues* const values = new HeldValues;  // kept to the end, as are the strings it hands out
  return values->held(value);
}

WordPool::WordPool() = default;

QString WordPool::word(QStringView text) {
  const QString known = vocabularyWord(text);
  return known.isNull() ? text.toString() : known;
}

QString WordPool::text(QStringView word) {
  if (QString known = vocabularyWord(word); !known.isNull()) return known;
  if (word.isEmpty() || word.size() > 4) return word.toString();
  // Other words take a slot chosen by their spelling and overwritten by the
  // next word that falls in it, so the pool never grows. The slots are made
  // at the first such word.
  if (!slots_) slots_ = std::make_unique<std::array<Slot, Slots>>();
  const quint64 key = keyOf(word);
  Slot& slot = (*slots_)[slotOf(key, word.size(), Slots)];
  if (slot.size != word.size() || slot.key != key) {
    slot.key = key;
    slot.size = word.size();
    slot.text = word.toString();
  }
  return slot.text;
}

}  // namespace handrecord
