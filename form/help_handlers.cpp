// The "Hjælp" menu: the user guide in the browser and the news window.

#include "form/control_table.h"
#include "form/main_form.h"

void MainForm::Hjlp2Click() { platform().browser.openUrl(QString::fromUtf16(form::UserGuideUrl)); }

void MainForm::Nyhederprogrammeringslog1Click() {
  platform().windows.showModal(QStringLiteral("Form2"));
}
