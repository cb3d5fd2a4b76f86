#pragma once
// Short texts shared while a file is read: the calls, cards, seats and small
// numbers a hand record repeats thousands of times are held once, so reading
// a game does not allocate a string for each of them.

#include <array>
#include <memory>

#include <QString>
#include <QStringView>

namespace handrecord {

class WordPool {
 public:
  WordPool();

  // The text as a string: the vocabulary's own for the words of hand records
  // (calls, contracts, seats, cards), else the same string as the last time
  // a text of that spelling was asked for when it is still in the pool.
  // Texts of more than four characters are not pooled.
  QString text(QStringView word);

  // The vocabulary's string for a word of hand records, else a string of
  // its own: for texts that seldom repeat away from their place, as tag
  // values (which share with the game before where they repeat).
  static QString word(QStringView text);

  // The value as a string that is copied without counting references: one
  // held for the program's life, as the values a file repeats from game to
  // game (its event, site, date and players) are; the value itself when it
  // is held already or the store is full (2^20 characters).
  static QString held(const QString& value);

 private:
  struct Slot {
    quint64 key = 0;
    qsizetype size = -1;
    QString text;
  };
  static constexpr qsizetype Slots = 512;
  std::unique_ptr<std::array<Slot, Slots>> slots_;
};

}  // namespace handrecord
