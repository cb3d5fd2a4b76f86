#pragma once
// "Beregn double dummy for alle spil": every complete game of the "PBN"
// tab's list analysed with libdds's batch call in a worker thread, with a
// progress bar and a cancel button, the window answering all the while. The
// rows then show par, and saving the list writes the tables and par as tags.

#include "handrecord/hand_record_tab.h"
#include "ui/platform.h"

namespace analysis {

class BatchAnalysis {
 public:
  BatchAnalysis(handrecord::HandRecordTab& records, ui::Progress& progress, ui::MessageSink& messages)
      : records_(records), progress_(progress), messages_(messages) {}

  // Analyses the list; a cancel leaves every game as it was.
  void analyseAllGames();

 private:
  handrecord::HandRecordTab& records_;
  ui::Progress& progress_;
  ui::MessageSink& messages_;
};

}  // namespace analysis
