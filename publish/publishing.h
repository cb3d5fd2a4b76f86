#pragma once
// Publishing the article: the HTML tab's preview (the very HTML that "Send
// html-kode til clipboard" makes, kept up to date a moment after typing
// stops) and the diagram as a picture on the clipboard or in a PNG or SVG
// file.

#include <functional>

#include <QStringList>
#include <QTimer>

#include "ui/controls.h"
#include "ui/platform.h"

namespace publish {

struct PublishingControls {
  ui::Label& preview;
};

// What publishing needs of the article pane.
struct PublishingLinks {
  // The article's text.
  std::function<QString()> article;
  // The lines "Indsæt diagram" would insert, "<pre>" and "</pre>" included;
  // none after the message that stops it, which is shown there.
  std::function<QStringList()> diagramLines;
};

class Publishing {
 public:
  Publishing(PublishingControls controls, PublishingLinks links, const ui::Platform& platform);

  // The article changed: the preview follows shortly.
  void articleChanged();
  // Brings the preview up to date at once.
  void updatePreview();
  // "Kopiér diagram som billede".
  void copyPicture();
  // "Gem diagram som billede…": PNG or SVG by the name's suffix.
  void savePicture();

 private:
  // The diagram's lines without the "<pre>" and "</pre>" lines; none after
  // a message.
  QStringList pictureLines();

  PublishingControls c_;
  PublishingLinks links_;
  ui::Platform platform_;
  QTimer debounce_;
  bool stale_ = false;
};

}  // namespace publish
