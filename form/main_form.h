#pragma once
// The main window's logic, toolkit-free. It owns the state of the program (the
// deal table, the silent flag, the option ticks live in its controls) and
// every operation of the window. Operations are named after the control and
// event that start them (Edit17Change, Button9Click) or carry an area prefix
// (Diagram_, UDealarray_, Text_, Dealer_). Their bodies live in the feature
// folders; this class only reaches controls through the interfaces of
// form/controls.h and the platform through form/platform.h.

#include <random>

#include <QString>

#include "article/article_state.h"
#include "deal/card_codec.h"
#include "deal/deal_table.h"
#include "dealer/dealer_state.h"
#include "diagram/diagram_state.h"
#include "form/controls.h"
#include "form/platform.h"
#include "import/import_state.h"

struct UserChoices;

class MainForm {
 public:
  // Binds to the skin's controls by component name and installs every
  // handler. Both references must outlive the form.
  MainForm(form::ControlSet& controls, form::Platform& platform);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // The random engine of the random dealer; seeded from a non-deterministic
  // source unless a test hands in its own.
  void setRandomEngine(std::mt19937 engine) { random_ = engine; }

  // ---- State (Part of the deal core) ----
  deal::DealTable UDealarray;
  bool U_EditOnChangeOff = false;

  // ---- Deal table and diagram panel ----
  void UDealarray_Clear();
  void UDealarray_ToDiagram();
  void Diagram_DealToUDealarray();
  void Diagram_DealClear();
  void Diagram_InfoClear();
  void Button7Click();  // "Slet info"
  void Button9Click();  // "Slet spil"
  // The suit field of player 1..4 in display row 1..4 (spades first).
  form::TextControl* suitField(int player, int row) const;

  // ---- Card entry and auction keys ----
  void Diagram_ChangeCard(form::TextControl& LocalEdit);
  void Edit17Change(); void Edit18Change(); void Edit19Change(); void Edit20Change();
  void Edit21Change(); void Edit22Change(); void Edit23Change(); void Edit24Change();
  void Edit25Change(); void Edit26Change(); void Edit27Change(); void Edit28Change();
  void Edit29Change(); void Edit30Change(); void Edit31Change(); void Edit32Change();
  void Memo8KeyPress(QChar& Key);
  void Memo8KeyUp(form::Key Key);
  void Memo8Change();

  // ---- Dealer, vulnerability and board number ----
  void Edit38Change();
  void Edit38Enter();
  void SuggestDealerAndZone();

  // ---- Diagram commands ----
  void Panel5Click(); void Panel6Click(); void Panel7Click(); void Panel8Click();
  void Diagram_DirectionChangeColor(form::Panel& panel);
  void Bytgulmarkeredehnder1Click();
  void Button6Click();  // "<>" beside Edit35
  void Button4Click();  // "<>" beside Edit36
  void Button8Click();  // "Rotér spil"
  void Button10Click(); // "Indsæt manglende kort"
  void Diagram_Rotate();
  void UDealarray_DealAllMissing();

  // ---- Clipboard import ----
  void Button16Click();
  void Kunfordeling1Click();
  void Kunfordeling2Click();
  void Diagram_GetClipboard();
  void Diagram_GetHand(int Position, const thandlines& Handlines);
  void Diagram_Get2Hands(const thandlines& Handlines);

  // ---- Article pane ----
  void Button11Click(); // "Indsæt diagram"
  void Button12Click(); // "Send html-kode til clipboard"
  void Button13Click(); // "Indsæt korttegn"
  void Button14Click(const void* Sender); // "Præformattér markeret tekst"
  void Button15Click(); // preformat the whole article; bound to no control
  void Memo2Change();
  void j1Click();
  void Hndpenkeltlinie1Click();
  void NV1Click();
  void N1Click();
  void N101Click();
  void N102Click();

  // ---- Article files and closing ----
  void bn1Click();      // "Åbn"
  void Gem1Click();     // "Gem"
  void Gemsom1Click();  // "Gem som"
  void Afslut1Click();  // "Afslut"
  // Asked before the main window closes; false keeps it open.
  bool FormCloseQuery();

 private:
  // Saving the article: "Gem", "Gem som" and the write itself; each returns
  // whether the article was written.
  bool Text_SaveArticle();
  bool Text_SaveArticleAs();
  bool Text_WriteArticle(const QString& path);
  // Asks about unsaved work before the article is closed or replaced; true
  // when it may go ahead.
  bool Text_MayLeaveArticle();

 public:

  // ---- Dealer tab ----
  void est2Click();
  void Button5Click();  // "vis alle fordelinger"
  void Button1Click();  // "Test tallinie"
  void Dealer_ShowUserChoices(const UserChoices& UC);

  // ---- Help ----
  void Hjlp2Click();
  void Nyhederprogrammeringslog1Click();

  // ---- Controls, by component name ----
  form::TextControl *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit17 = nullptr,
      *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr, *Edit21 = nullptr,
      *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr,
      *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr,
      *Edit30 = nullptr, *Edit31 = nullptr, *Edit32 = nullptr, *Edit33 = nullptr,
      *Edit34 = nullptr, *Edit35 = nullptr, *Edit36 = nullptr, *Edit37 = nullptr,
      *Edit38 = nullptr;
  form::TextControl *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr, *Memo4 = nullptr,
      *Memo5 = nullptr, *Memo6 = nullptr, *Memo7 = nullptr, *Memo8 = nullptr, *Memo9 = nullptr,
      *Memo10 = nullptr;
  form::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  form::Panel *Panel5 = nullptr, *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr;
  form::Button *Button1 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button6 = nullptr,
      *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
      *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
      *Button16 = nullptr;
  form::MenuItem *bn1 = nullptr, *Gem1 = nullptr, *Gemsom1 = nullptr, *Afslut1 = nullptr,
      *NV1 = nullptr, *N1 = nullptr, *Bytgulmarkeredehnder1 = nullptr, *Dansk1 = nullptr,
      *Svensk1 = nullptr, *Engelsk1 = nullptr, *Fransk1 = nullptr, *Spansk1 = nullptr,
      *Journalist1 = nullptr, *Dealer1 = nullptr, *Diderod1 = nullptr, *Diderod2 = nullptr,
      *j1 = nullptr, *Hndpenkeltlinie1 = nullptr, *Prformattrheleteksten1 = nullptr,
      *Hjlp2 = nullptr, *Nyhederprogrammeringslog1 = nullptr, *Udskrift2 = nullptr,
      *KorttegnBogstaver1 = nullptr, *KorttegnBogstaver2 = nullptr, *N2 = nullptr,
      *N3 = nullptr, *SV1 = nullptr, *SV2 = nullptr, *N101 = nullptr, *N102 = nullptr,
      *est2 = nullptr;
  form::Window *Form1 = nullptr, *Form2 = nullptr;

  form::Platform& platform() { return platform_; }

 private:
  void bindControls();
  void installHandlers();

  form::ControlSet& controls_;
  form::Platform& platform_;
  std::mt19937 random_;
  DiagramState diagramState_;
  ArticleState articleState_;
  ImportState importState_;
  DealerState dealerState_;
};
