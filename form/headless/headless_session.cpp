#include "form/headless/headless_session.h"

#include "form/binding_table.h"

namespace form {

HeadlessSession::HeadlessSession(HeadlessPlatform::Output output)
    : platform(output ? std::move(output) : [this](const QString& line) { lines_.append(line); }),
      form(controls, platform.platform()) {
  platform.newsWindowCaption = [this] { return newsWindow(controls).caption(); };
}

}  // namespace form
