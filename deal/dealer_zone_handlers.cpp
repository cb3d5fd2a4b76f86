#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::Edit38Change() {}
void MainForm::Edit38Enter() {}
void MainForm::SuggestDealerAndZone() {}
