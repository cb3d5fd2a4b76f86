#pragma once
// What the main window keeps for this folder's handlers between events.

#include <QString>

struct ArticleState {
  // The article as it was last opened or saved; the article has changed when
  // the pane holds anything else. Empty at start, so an empty article that was
  // never saved has not changed.
  QString savedText;
  // "Afslut" has already asked about unsaved work: the close it starts goes
  // through without a second question.
  bool closeApproved = false;
};
