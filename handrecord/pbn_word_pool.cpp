#include "handrecord/pbn_word_pool.h"

namespace handrecord {

WordPool::WordPool() : slots_(std::make_unique<std::array<Slot, Slots>>()) {}

QString WordPool::text(QStringView word) {
  if (word.size() > 4) return word.toString();
  quint64 key = 0;
  for (const QChar c : word) key = key << 16 | c.unicode();
  // A slot is chosen by the spelling and overwritten by the next word that
  // falls in it: the pool never grows and a lookup never allocates.
  const quint64 mixed = (key ^ quint64(word.size())) * 0x9E3779B97F4A7C15ull;
  Slot& slot = (*slots_)[(mixed >> 40) % Slots];
  if (slot.size != word.size() || slot.key != key) {
    slot.key = key;
    slot.size = word.size();
    slot.text = word.toString();
  }
  return slot.text;
}

}  // namespace handrecord
