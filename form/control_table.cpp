#include "form/control_table.h"

#include <cstring>

namespace form {
namespace {

using K = ControlKind;

const ControlSpec kControls[] = {
    {K::Window, "Form1", u"Zuruvaz Trumfelo 2023-07-18"},
    {K::Window, "Form2", u"Nyheder/Programmeringslog"},

    // Tabs and group boxes: captions only.
    {K::Label, "TabSheet1", u"Journalist"},
    {K::Label, "TabSheet7", u"Dealer*"},
    {K::Label, "TabSheet8", u"System*"},
    {K::Label, "TabSheet12", u"Diagram"},
    {K::Label, "TabSheet9", u"Tekst"},
    {K::Label, "TabSheet10", u"PBN"},
    {K::Label, "TabSheet11", u"HTML"},
    {K::Label, "GroupBox4", u"H\u00e5nd 1A"},
    {K::Label, "GroupBox1", u"H\u00e5nd 2A"},
    {K::Label, "GroupBox2", u"Vest"},
    {K::Label, "GroupBox3", u"\u00d8st"},

    // Diagram tab: button bar.
    {K::Button, "Button16", u"Inds\u00e6t spil fra clipboard"},
    {K::Button, "Button7", u"Slet info"},
    {K::Button, "Button8", u"Rot\u00e9r spil"},
    {K::Button, "Button10", u"Inds\u00e6t manglende kort"},
    {K::Button, "Button9", u"Slet spil"},

    // Information block.
    {K::Label, "Label40", u"Dato"},
    {K::Edit, "Edit33", u""},
    {K::Label, "Label41", u"Begivenhed"},
    {K::Edit, "Edit34", u""},
    {K::Label, "Label42", u"NS"},
    {K::Edit, "Edit35", u""},
    {K::Button, "Button6", u"<>"},
    {K::Label, "Label43", u"\u00d8V"},
    {K::Edit, "Edit36", u""},
    {K::Button, "Button4", u"<>"},

    // Diagram block.
    {K::Label, "Label21", u"Spil nummer"},
    {K::Edit, "Edit37", u""},
    {K::Label, "Label22", u"Giver/Zone"},
    {K::Edit, "Edit38", u""},
    // The sixteen suit fields (North, West, East, South; spades to clubs),
    // each with the label of its suit symbol.
    {K::Edit, "Edit17", u""}, {K::Label, "Label5", u"\u2660"},
    {K::Edit, "Edit18", u""}, {K::Label, "Label6", u"\u2665"},
    {K::Edit, "Edit19", u""}, {K::Label, "Label7", u"\u2666"},
    {K::Edit, "Edit20", u""}, {K::Label, "Label8", u"\u2663"},
    {K::Edit, "Edit21", u""}, {K::Label, "Label9", u"\u2660"},
    {K::Edit, "Edit22", u""}, {K::Label, "Label10", u"\u2665"},
    {K::Edit, "Edit23", u""}, {K::Label, "Label11", u"\u2666"},
    {K::Edit, "Edit24", u""}, {K::Label, "Label12", u"\u2663"},
    {K::Edit, "Edit25", u""}, {K::Label, "Label13", u"\u2660"},
    {K::Edit, "Edit26", u""}, {K::Label, "Label14", u"\u2665"},
    {K::Edit, "Edit27", u""}, {K::Label, "Label15", u"\u2666"},
    {K::Edit, "Edit28", u""}, {K::Label, "Label16", u"\u2663"},
    {K::Edit, "Edit29", u""}, {K::Label, "Label17", u"\u2660"},
    {K::Edit, "Edit30", u""}, {K::Label, "Label18", u"\u2665"},
    {K::Edit, "Edit31", u""}, {K::Label, "Label19", u"\u2666"},
    {K::Edit, "Edit32", u""}, {K::Label, "Label20", u"\u2663"},
    // Direction marks.
    {K::Panel, "Panel7", u"N"},
    {K::Panel, "Panel5", u"V"},
    {K::Panel, "Panel8", u"\u00d8"},
    {K::Panel, "Panel6", u"S"},
    // Auction headings, auction, notes.
    {K::Label, "Label1", u""},
    {K::Label, "Label2", u""},
    {K::Label, "Label3", u""},
    {K::Label, "Label4", u""},
    // The double-dummy table and par, beside South's hand.
    {K::Label, "DdTable", u""},
    {K::Label, "DdPar", u""},
    {K::Memo, "Memo8", u""},
    {K::Memo, "Memo9", u""},

    // Tekst tab: the article pane.
    {K::Button, "Button11", u"Inds\u00e6t diagram"},
    {K::Button, "Button13", u"Inds\u00e6t korttegn"},
    {K::Button, "Button14", u"Pr\u00e6formatt\u00e9r markeret tekst"},
    {K::Button, "Button12", u"Send html-kode til clipboard"},
    {K::Button, "ImageCopy", u"Kopi\u00e9r diagram som billede"},
    {K::Button, "ImageSave", u"Gem diagram som billede\u2026"},
    {K::Edit, "Edit1", u""},
    {K::Memo, "Memo2", u""},
    {K::Memo, "Memo3", u"Memo3", false, nullptr, true},

    // "HTML" tab: the article as it will be published.
    {K::Label, "HtmlPreview", u""},

    // "PBN" tab: hand records.
    {K::Button, "PbnOpen", u"\u00c5bn PBN-fil\u2026"},
    {K::Button, "PbnPaste", u"Inds\u00e6t fra clipboard"},
    {K::Button, "PbnCopy", u"Kopi\u00e9r spillet som PBN"},
    {K::Button, "PbnAppend", u"F\u00f8j spillet til PBN-fil\u2026"},
    {K::Button, "PbnSaveAll", u"Gem spillene som PBN-fil\u2026"},
    {K::Button, "PbnAnalyse", u"Beregn double dummy for alle spil"},
    {K::List, "PbnBoards", u""},

    // Dealer tab.
    {K::Memo, "Memo1", u""},
    {K::Memo, "Memo10", u"Memo10"},
    {K::Memo, "Memo7", u"Memo7"},
    {K::Edit, "Edit3", u"1"},
    {K::Button, "Button5", u"vis alle fordelinger"},
    {K::Button, "Button1", u"Test tallinie"},
    {K::Memo, "Memo6", u"Memo6"},
    {K::Memo, "Memo5", u"Memo5"},
    {K::Memo, "Memo4", u"Memo4"},
    {K::Edit, "Edit2", u"Edit2"},

    // The main menu.
    {K::Menu, "Filer1", u"Filer"},
    {K::MenuItem, "bn1", u"\u00c5bn", false, "Filer1"},
    {K::MenuItem, "Gem1", u"Gem", false, "Filer1"},
    {K::MenuItem, "Gemsom1", u"Gem som", false, "Filer1"},
    {K::MenuItem, "Afslut1", u"Afslut", false, "Filer1"},
    {K::Menu, "Diagram1", u"Diagram"},
    {K::MenuItem, "NV1", u"N - V - \u00d8 -S (Skriftretning)", true, "Diagram1"},
    {K::MenuItem, "N1", u"N - \u00d8 - S - V (Kompas)", false, "Diagram1"},
    {K::MenuItem, "Bytgulmarkeredehnder1", u"Byt gulmarkerede h\u00e6nder", false, "Diagram1"},
    {K::MenuItem, "PasteAny", u"Inds\u00e6t spil fra clipboard (alle formater)", false, "Diagram1"},
    {K::Menu, "Sprog1", u"Sprog"},
    {K::MenuItem, "Dansk1", u"Dansk", true, "Sprog1"},
    {K::MenuItem, "Svensk1", u"Svensk", false, "Sprog1"},
    {K::MenuItem, "Engelsk1", u"Engelsk", false, "Sprog1"},
    {K::MenuItem, "Fransk1", u"Fransk", false, "Sprog1"},
    {K::MenuItem, "Spansk1", u"Spansk", false, "Sprog1"},
    {K::Menu, "Program1", u"Program"},
    {K::MenuItem, "Journalist1", u"Journalist", false, "Program1"},
    {K::MenuItem, "Dealer1", u"Dealer", false, "Program1"},
    {K::MenuItem, "Diderod1", u"Diderod", false, "Program1"},
    {K::MenuItem, "Diderod2", u"Diderod", false, "Program1"},
    {K::Menu, "Tekst1", u"Tekst"},
    {K::MenuItem, "j1", u"Spil/Giver/Zone indsat i diagram", true, "Tekst1"},
    {K::MenuItem, "Hndpenkeltlinie1", u"Soloh\u00e5nd p\u00e5 enkelt linie", false, "Tekst1"},
    {K::MenuItem, "TextDoubleDummy", u"Double dummy under diagrammet", false, "Tekst1"},
    {K::MenuItem, "Prformattrheleteksten1", u"Pr\u00e6formatt\u00e9r hele teksten", false, "Tekst1"},
    {K::Menu, "Hjlp1", u"Hj\u00e6lp"},
    {K::MenuItem, "Hjlp2", u"Brugsvejledning", false, "Hjlp1"},
    {K::MenuItem, "Nyhederprogrammeringslog1", u"Nyheder/programmeringslog", false, "Hjlp1"},
    {K::Menu, "Udskrift1", u"Udskrift"},
    {K::MenuItem, "Udskrift2", u"Vis diagram med bord", false, "Udskrift1"},
    {K::MenuItem, "KorttegnBogstaver1", u"Vis korttegn", false, "Udskrift1"},
    {K::MenuItem, "KorttegnBogstaver2", u"Giver og zone integreret", false, "Udskrift1"},
    {K::MenuItem, "N2", u"N\u00d8", false, "Udskrift1"},
    {K::MenuItem, "N3", u"\u00d8S", false, "Udskrift1"},
    {K::MenuItem, "SV1", u"SV", false, "Udskrift1"},
    {K::MenuItem, "SV2", u"VN", false, "Udskrift1"},
    {K::Menu, "Font1", u"Font"},
    {K::MenuItem, "N101", u"10", false, "Font1"},
    {K::MenuItem, "N102", u"12", false, "Font1"},
    {K::Menu, "est1", u"Test"},
    {K::MenuItem, "est2", u"Show UC record", true, "est1"},
};

const char16_t* const kNews[] = {
    u"2021-08-21",
    u"*Inds\u00e6tter nu korrekt farve p\u00e5 hjertere og rudere",
    // The line ends after "tekst", with no closing quotation mark.
    u"*Pr\u00e6formatteret felt inds\u00e6ttes ved at markere feltet og trykke p\u00e5 knappen \"Pr\u00e6formatter markeret tekst",
    u"2021-07-31",
    u"*Inds\u00e6tter nu <br> i html-kode",
};

}  // namespace

std::span<const ControlSpec> controlTable() { return kControls; }

const ControlSpec* findControl(const char* name) {
  for (const ControlSpec& spec : kControls)
    if (std::strcmp(spec.name, name) == 0) return &spec;
  return nullptr;
}

std::span<const char16_t* const> newsLines() { return kNews; }

}  // namespace form
