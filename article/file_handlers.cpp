#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::bn1Click() {}
void MainForm::Gem1Click() {}
void MainForm::Gemsom1Click() {}
void MainForm::Afslut1Click() {}
bool MainForm::FormCloseQuery() { return true; }
