#include "form/main_form.h"

// Not built yet: replaced by the real handlers.
void MainForm::Diagram_ChangeCard(form::TextControl&) {}
void MainForm::Edit17Change() {}
void MainForm::Edit18Change() {}
void MainForm::Edit19Change() {}
void MainForm::Edit20Change() {}
void MainForm::Edit21Change() {}
void MainForm::Edit22Change() {}
void MainForm::Edit23Change() {}
void MainForm::Edit24Change() {}
void MainForm::Edit25Change() {}
void MainForm::Edit26Change() {}
void MainForm::Edit27Change() {}
void MainForm::Edit28Change() {}
void MainForm::Edit29Change() {}
void MainForm::Edit30Change() {}
void MainForm::Edit31Change() {}
void MainForm::Edit32Change() {}
void MainForm::Memo8KeyPress(QChar&) {}
void MainForm::Memo8KeyUp(form::Key) {}
void MainForm::Memo8Change() {}
