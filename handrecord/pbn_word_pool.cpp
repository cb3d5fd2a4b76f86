#include "handrecord/pbn_word_pool.h"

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

}  // namespace

WordPool::WordPool() = default;

QString WordPool::text(QStringView word) {
  if (word.isEmpty() || word.size() > 4) return word.toString();
  static const Vocabulary vocabulary;
  const quint64 key = keyOf(word);
  if (QString known = vocabulary.find(key, word.size()); !known.isNull()) return known;
  // Other words take a slot chosen by their spelling and overwritten by the
  // next word that falls in it, so the pool never grows. The slots are made
  // at the first such word.
  if (!slots_) slots_ = std::make_unique<std::array<Slot, Slots>>();
  Slot& slot = (*slots_)[slotOf(key, word.size(), Slots)];
  if (slot.size != word.size() || slot.key != key) {
    slot.key = key;
    slot.size = word.size();
    slot.text = word.toString();
  }
  return slot.text;
}

}  // namespace handrecord
