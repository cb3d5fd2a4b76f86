#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::Button16Click() {}
void MainForm::Kunfordeling1Click() {}
void MainForm::Kunfordeling2Click() {}
void MainForm::Diagram_GetClipboard() {}
void MainForm::Diagram_GetHand(int, const thandlines&) {}
void MainForm::Diagram_Get2Hands(const thandlines&) {}
