#pragma once
// The auction and its notes: the keys of the auction memo (suit initials
// become suit symbols, a lone "R" becomes the redouble "RD", a note marker
// opens a line in the notes).

#include <QChar>
#include <QString>

#include "ui/controls.h"

namespace diagram {

struct AuctionControls {
  ui::TextControl& auction;
  ui::TextControl& notes;
};

class AuctionEditor {
 public:
  explicit AuctionEditor(AuctionControls controls) : c_(controls) {}

  // The key filter: runs for every typed character before it is inserted.
  void filterKey(QChar& key);
  // The auction's text changed.
  void auctionChanged() { auctionChanged_ = true; }
  // After every key release in the auction.
  void keyReleased(ui::Key key);

  QString auctionText() const { return c_.auction.text(); }
  QString notesText() const { return c_.notes.text(); }
  void setAuction(const QString& text) { c_.auction.setText(text); }
  void setNotes(const QString& text) { c_.notes.setText(text); }
  void clear();
  void setFontSize(int points) { c_.auction.setFontSize(points); }

 private:
  AuctionControls c_;
  // The text of the auction has changed since the last key went down (or
  // since the last key release); a note line is opened only on the release
  // of a key that changed it.
  bool auctionChanged_ = false;
};

}  // namespace diagram
