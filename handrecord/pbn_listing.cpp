#include "handrecord/pbn_listing.h"

#include "handrecord/pbn_reader.h"
#include "handrecord/pbn_row.h"

namespace handrecord {

PbnListing listPbnBytes(const QByteArray& bytes) {
  PbnListing listing;
  listing.file = readPbnBytes(bytes, [&listing](const PbnGame& game) { listing.rows << pbnRowText(game); });
  return listing;
}

}  // namespace handrecord
