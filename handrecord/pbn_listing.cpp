#include "handrecord/pbn_listing.h"

#include "handrecord/pbn_reader.h"
#include "handrecord/pbn_row.h"

namespace handrecord {

PbnListing listPbnBytes(const QByteArray& bytes) {
  PbnListing listing;
  listing.file = readPbnBytes(bytes, [&](const PbnGame& game) {
    // Room for as many rows as the first game's size says the file has games.
    if (listing.rows.isEmpty()) listing.rows.reserve(bytes.size() / qMax<qsizetype>(game.source.size(), 512) + 1);
    listing.rows << pbnRowText(game);
  });
  return listing;
}

}  // namespace handrecord
