#include "form/main_form.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A skin that lacks a control of the layout is a programming error.
template <typename T>
T* require(T* control, const char* name) {
  if (!control) {
    std::fprintf(stderr, "trumfelo: the window has no control %s\n", name);
    std::abort();
  }
  return control;
}

}  // namespace

MainForm::MainForm(form::ControlSet& controls, form::Platform& platform)
    : controls_(controls), platform_(platform), random_(std::random_device{}()) {
  bindControls();
  installHandlers();
}

void MainForm::bindControls() {
  Edit1 = require(controls_.text(QStringLiteral("Edit1")), "Edit1");
  Edit2 = require(controls_.text(QStringLiteral("Edit2")), "Edit2");
  Edit3 = require(controls_.text(QStringLiteral("Edit3")), "Edit3");
  Edit17 = require(controls_.text(QStringLiteral("Edit17")), "Edit17");
  Edit18 = require(controls_.text(QStringLiteral("Edit18")), "Edit18");
  Edit19 = require(controls_.text(QStringLiteral("Edit19")), "Edit19");
  Edit20 = require(controls_.text(QStringLiteral("Edit20")), "Edit20");
  Edit21 = require(controls_.text(QStringLiteral("Edit21")), "Edit21");
  Edit22 = require(controls_.text(QStringLiteral("Edit22")), "Edit22");
  Edit23 = require(controls_.text(QStringLiteral("Edit23")), "Edit23");
  Edit24 = require(controls_.text(QStringLiteral("Edit24")), "Edit24");
  Edit25 = require(controls_.text(QStringLiteral("Edit25")), "Edit25");
  Edit26 = require(controls_.text(QStringLiteral("Edit26")), "Edit26");
  Edit27 = require(controls_.text(QStringLiteral("Edit27")), "Edit27");
  Edit28 = require(controls_.text(QStringLiteral("Edit28")), "Edit28");
  Edit29 = require(controls_.text(QStringLiteral("Edit29")), "Edit29");
  Edit30 = require(controls_.text(QStringLiteral("Edit30")), "Edit30");
  Edit31 = require(controls_.text(QStringLiteral("Edit31")), "Edit31");
  Edit32 = require(controls_.text(QStringLiteral("Edit32")), "Edit32");
  Edit33 = require(controls_.text(QStringLiteral("Edit33")), "Edit33");
  Edit34 = require(controls_.text(QStringLiteral("Edit34")), "Edit34");
  Edit35 = require(controls_.text(QStringLiteral("Edit35")), "Edit35");
  Edit36 = require(controls_.text(QStringLiteral("Edit36")), "Edit36");
  Edit37 = require(controls_.text(QStringLiteral("Edit37")), "Edit37");
  Edit38 = require(controls_.text(QStringLiteral("Edit38")), "Edit38");
  Memo1 = require(controls_.text(QStringLiteral("Memo1")), "Memo1");
  Memo2 = require(controls_.text(QStringLiteral("Memo2")), "Memo2");
  Memo3 = require(controls_.text(QStringLiteral("Memo3")), "Memo3");
  Memo4 = require(controls_.text(QStringLiteral("Memo4")), "Memo4");
  Memo5 = require(controls_.text(QStringLiteral("Memo5")), "Memo5");
  Memo6 = require(controls_.text(QStringLiteral("Memo6")), "Memo6");
  Memo7 = require(controls_.text(QStringLiteral("Memo7")), "Memo7");
  Memo8 = require(controls_.text(QStringLiteral("Memo8")), "Memo8");
  Memo9 = require(controls_.text(QStringLiteral("Memo9")), "Memo9");
  Memo10 = require(controls_.text(QStringLiteral("Memo10")), "Memo10");
  Label1 = require(controls_.label(QStringLiteral("Label1")), "Label1");
  Label2 = require(controls_.label(QStringLiteral("Label2")), "Label2");
  Label3 = require(controls_.label(QStringLiteral("Label3")), "Label3");
  Label4 = require(controls_.label(QStringLiteral("Label4")), "Label4");
  Panel5 = require(controls_.panel(QStringLiteral("Panel5")), "Panel5");
  Panel6 = require(controls_.panel(QStringLiteral("Panel6")), "Panel6");
  Panel7 = require(controls_.panel(QStringLiteral("Panel7")), "Panel7");
  Panel8 = require(controls_.panel(QStringLiteral("Panel8")), "Panel8");
  Button1 = require(controls_.button(QStringLiteral("Button1")), "Button1");
  Button4 = require(controls_.button(QStringLiteral("Button4")), "Button4");
  Button5 = require(controls_.button(QStringLiteral("Button5")), "Button5");
  Button6 = require(controls_.button(QStringLiteral("Button6")), "Button6");
  Button7 = require(controls_.button(QStringLiteral("Button7")), "Button7");
  Button8 = require(controls_.button(QStringLiteral("Button8")), "Button8");
  Button9 = require(controls_.button(QStringLiteral("Button9")), "Button9");
  Button10 = require(controls_.button(QStringLiteral("Button10")), "Button10");
  Button11 = require(controls_.button(QStringLiteral("Button11")), "Button11");
  Button12 = require(controls_.button(QStringLiteral("Button12")), "Button12");
  Button13 = require(controls_.button(QStringLiteral("Button13")), "Button13");
  Button14 = require(controls_.button(QStringLiteral("Button14")), "Button14");
  Button16 = require(controls_.button(QStringLiteral("Button16")), "Button16");
  bn1 = require(controls_.menuItem(QStringLiteral("bn1")), "bn1");
  Gem1 = require(controls_.menuItem(QStringLiteral("Gem1")), "Gem1");
  Gemsom1 = require(controls_.menuItem(QStringLiteral("Gemsom1")), "Gemsom1");
  Afslut1 = require(controls_.menuItem(QStringLiteral("Afslut1")), "Afslut1");
  NV1 = require(controls_.menuItem(QStringLiteral("NV1")), "NV1");
  N1 = require(controls_.menuItem(QStringLiteral("N1")), "N1");
  Bytgulmarkeredehnder1 = require(controls_.menuItem(QStringLiteral("Bytgulmarkeredehnder1")), "Bytgulmarkeredehnder1");
  Dansk1 = require(controls_.menuItem(QStringLiteral("Dansk1")), "Dansk1");
  Svensk1 = require(controls_.menuItem(QStringLiteral("Svensk1")), "Svensk1");
  Engelsk1 = require(controls_.menuItem(QStringLiteral("Engelsk1")), "Engelsk1");
  Fransk1 = require(controls_.menuItem(QStringLiteral("Fransk1")), "Fransk1");
  Spansk1 = require(controls_.menuItem(QStringLiteral("Spansk1")), "Spansk1");
  Journalist1 = require(controls_.menuItem(QStringLiteral("Journalist1")), "Journalist1");
  Dealer1 = require(controls_.menuItem(QStringLiteral("Dealer1")), "Dealer1");
  Diderod1 = require(controls_.menuItem(QStringLiteral("Diderod1")), "Diderod1");
  Diderod2 = require(controls_.menuItem(QStringLiteral("Diderod2")), "Diderod2");
  j1 = require(controls_.menuItem(QStringLiteral("j1")), "j1");
  Hndpenkeltlinie1 = require(controls_.menuItem(QStringLiteral("Hndpenkeltlinie1")), "Hndpenkeltlinie1");
  Prformattrheleteksten1 = require(controls_.menuItem(QStringLiteral("Prformattrheleteksten1")), "Prformattrheleteksten1");
  Hjlp2 = require(controls_.menuItem(QStringLiteral("Hjlp2")), "Hjlp2");
  Nyhederprogrammeringslog1 = require(controls_.menuItem(QStringLiteral("Nyhederprogrammeringslog1")), "Nyhederprogrammeringslog1");
  Udskrift2 = require(controls_.menuItem(QStringLiteral("Udskrift2")), "Udskrift2");
  KorttegnBogstaver1 = require(controls_.menuItem(QStringLiteral("KorttegnBogstaver1")), "KorttegnBogstaver1");
  KorttegnBogstaver2 = require(controls_.menuItem(QStringLiteral("KorttegnBogstaver2")), "KorttegnBogstaver2");
  N2 = require(controls_.menuItem(QStringLiteral("N2")), "N2");
  N3 = require(controls_.menuItem(QStringLiteral("N3")), "N3");
  SV1 = require(controls_.menuItem(QStringLiteral("SV1")), "SV1");
  SV2 = require(controls_.menuItem(QStringLiteral("SV2")), "SV2");
  N101 = require(controls_.menuItem(QStringLiteral("N101")), "N101");
  N102 = require(controls_.menuItem(QStringLiteral("N102")), "N102");
  est2 = require(controls_.menuItem(QStringLiteral("est2")), "est2");
  Form1 = require(controls_.window(QStringLiteral("Form1")), "Form1");
  Form2 = require(controls_.window(QStringLiteral("Form2")), "Form2");
}

form::TextControl* MainForm::suitField(int player, int row) const {
  form::TextControl* const fields[] = {Edit17, Edit18, Edit19, Edit20, Edit21, Edit22,
                                       Edit23, Edit24, Edit25, Edit26, Edit27, Edit28,
                                       Edit29, Edit30, Edit31, Edit32};
  return fields[4 * (player - 1) + (row - 1)];
}

void MainForm::installHandlers() {
  // Suit fields.
  Edit17->onChange = [this] { Edit17Change(); };
  Edit18->onChange = [this] { Edit18Change(); };
  Edit19->onChange = [this] { Edit19Change(); };
  Edit20->onChange = [this] { Edit20Change(); };
  Edit21->onChange = [this] { Edit21Change(); };
  Edit22->onChange = [this] { Edit22Change(); };
  Edit23->onChange = [this] { Edit23Change(); };
  Edit24->onChange = [this] { Edit24Change(); };
  Edit25->onChange = [this] { Edit25Change(); };
  Edit26->onChange = [this] { Edit26Change(); };
  Edit27->onChange = [this] { Edit27Change(); };
  Edit28->onChange = [this] { Edit28Change(); };
  Edit29->onChange = [this] { Edit29Change(); };
  Edit30->onChange = [this] { Edit30Change(); };
  Edit31->onChange = [this] { Edit31Change(); };
  Edit32->onChange = [this] { Edit32Change(); };
  // Dealer and vulnerability.
  Edit38->onChange = [this] { Edit38Change(); };
  Edit38->onEnter = [this] { Edit38Enter(); };
  // Auction keys.
  Memo8->onKeyPress = [this](QChar& key) { Memo8KeyPress(key); };
  Memo8->onKeyUp = [this](form::Key key) { Memo8KeyUp(key); };
  Memo8->onChange = [this] { Memo8Change(); };
  // Article.
  Memo2->onChange = [this] { Memo2Change(); };

  // Buttons.
  Button1->onClick = [this] { Button1Click(); };
  Button4->onClick = [this] { Button4Click(); };
  Button5->onClick = [this] { Button5Click(); };
  Button6->onClick = [this] { Button6Click(); };
  Button7->onClick = [this] { Button7Click(); };
  Button8->onClick = [this] { Button8Click(); };
  Button9->onClick = [this] { Button9Click(); };
  Button10->onClick = [this] { Button10Click(); };
  Button11->onClick = [this] { Button11Click(); };
  Button12->onClick = [this] { Button12Click(); };
  Button13->onClick = [this] { Button13Click(); };
  Button14->onClick = [this] { Button14Click(Button14); };
  Button16->onClick = [this] { Button16Click(); };

  // Direction marks.
  Panel5->onClick = [this] { Panel5Click(); };
  Panel6->onClick = [this] { Panel6Click(); };
  Panel7->onClick = [this] { Panel7Click(); };
  Panel8->onClick = [this] { Panel8Click(); };

  // Menu items with an operation; the others do nothing at all.
  bn1->onClick = [this] { bn1Click(); };
  Gem1->onClick = [this] { Gem1Click(); };
  Gemsom1->onClick = [this] { Gemsom1Click(); };
  Afslut1->onClick = [this] { Afslut1Click(); };
  NV1->onClick = [this] { NV1Click(); };
  N1->onClick = [this] { N1Click(); };
  Bytgulmarkeredehnder1->onClick = [this] { Bytgulmarkeredehnder1Click(); };
  j1->onClick = [this] { j1Click(); };
  Hndpenkeltlinie1->onClick = [this] { Hndpenkeltlinie1Click(); };
  Hjlp2->onClick = [this] { Hjlp2Click(); };
  Nyhederprogrammeringslog1->onClick = [this] { Nyhederprogrammeringslog1Click(); };
  N101->onClick = [this] { N101Click(); };
  N102->onClick = [this] { N102Click(); };
  est2->onClick = [this] { est2Click(); };
}
