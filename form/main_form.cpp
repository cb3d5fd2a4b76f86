#include "form/main_form.h"

#include "form/binding_table.h"

using namespace form;

MainForm::MainForm(ui::ControlSet& controls, ui::Platform& platform)
    : auction(auctionControls(controls)),
      panel(panelControls(controls), auction, platform.messages),
      clipboardImport(panel, platform.clipboard, platform.messages),
      articlePane(articlePaneControls(controls),
                  {.diagramSnapshot = [this] { return panel.snapshot(); },
                   .setAuctionFontSize = [this](int points) { auction.setFontSize(points); }},
                  platform.clipboard, platform.messages),
      articleFiles(articleFileControls(controls), platform.dialogs, platform.messages,
                   platform.windows),
      dealerTab(dealerTabControls(controls), platform.messages),
      helpMenu(platform.browser, platform.windows) {
  bindEvents(controls, *this);
}
