#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::est2Click() {}
void MainForm::Button5Click() {}
void MainForm::Button1Click() {}
void MainForm::Dealer_ShowUserChoices(const UserChoices&) {}
