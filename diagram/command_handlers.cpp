#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::Panel5Click() {}
void MainForm::Panel6Click() {}
void MainForm::Panel7Click() {}
void MainForm::Panel8Click() {}
void MainForm::Diagram_DirectionChangeColor(form::Panel&) {}
void MainForm::Bytgulmarkeredehnder1Click() {}
void MainForm::Button6Click() {}
void MainForm::Button4Click() {}
void MainForm::Button8Click() {}
void MainForm::Button10Click() {}
void MainForm::Diagram_Rotate() {}
void MainForm::UDealarray_DealAllMissing() {}
