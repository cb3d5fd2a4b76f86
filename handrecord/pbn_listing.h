#pragma once
// A file opened for the list of its games: the games and their rows, each
// row made as soon as its game is read.

#include <QByteArray>
#include <QStringList>

#include "handrecord/pbn_file.h"

namespace handrecord {

struct PbnListing {
  PbnFile file;
  QStringList rows;  // pbnRowText of each game, in order
};

PbnListing listPbnBytes(const QByteArray& bytes);

}  // namespace handrecord
