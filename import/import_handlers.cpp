// "Indsæt spil fra clipboard": reading a pasted deal into the diagram panel.

#include "form/main_form.h"
#include "form/text_lines.h"
#include "import/clipboard_layout.h"
#include "import/clipboard_lines.h"
#include "import/import_messages.h"

namespace {

// Clears the silent flag when the import ends, whichever way it ends.
class SilenceUntilEnd {
 public:
  explicit SilenceUntilEnd(bool& flag) : flag_(flag) { flag_ = true; }
  ~SilenceUntilEnd() { flag_ = false; }
  SilenceUntilEnd(const SilenceUntilEnd&) = delete;
  SilenceUntilEnd& operator=(const SilenceUntilEnd&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void MainForm::Button16Click() { Diagram_GetClipboard(); }
void MainForm::Kunfordeling1Click() { Diagram_GetClipboard(); }
void MainForm::Kunfordeling2Click() { Diagram_GetClipboard(); }

void MainForm::Diagram_GetClipboard() {
  UDealarray_Clear();
  Diagram_DealClear();
  SilenceUntilEnd silence(U_EditOnChangeOff);

  const QStringList InputRaw =
      import::normalizeLines(text::splitLines(platform().clipboard.text()));

  const QString zone = import::findDealerZone(InputRaw);
  if (!zone.isEmpty()) Edit38->setText(zone);

  const QString board = import::findBoardNumber(InputRaw);
  if (!board.isEmpty()) {
    Edit37->setText(board);
    SuggestDealerAndZone();
  }

  QStringList Input = import::nonEmptyLines(InputRaw);
  for (QString& line : Input) line = import::convertCardLetters(line);
  if (!Input.isEmpty()) Memo3->appendLine(Input.join(QStringLiteral("\r\n")));

  if (Input.size() < 4) {
    platform().messages.message(QString::fromUtf16(import::TooFewLinesMessage));
    return;
  }

  for (const import::BlockRead& read : import::planBlockReads(Input)) {
    if (read.kind == import::BlockRead::Kind::TwoHands)
      Diagram_Get2Hands(read.lines);
    else
      Diagram_GetHand(read.position, read.lines);
  }
  Diagram_DealToUDealarray();
}
