#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::Button11Click() {}
void MainForm::Button12Click() {}
void MainForm::Button13Click() {}
void MainForm::Button14Click(const void*) {}
void MainForm::Button15Click() {}
void MainForm::Memo2Change() {}
void MainForm::j1Click() {}
void MainForm::Hndpenkeltlinie1Click() {}
void MainForm::NV1Click() {}
void MainForm::N1Click() {}
void MainForm::N101Click() {}
void MainForm::N102Click() {}
