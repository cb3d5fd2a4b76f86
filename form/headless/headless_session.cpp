#include "form/headless/headless_session.h"

namespace form {

HeadlessSession::HeadlessSession(HeadlessPlatform::Output output)
    : platform(output ? std::move(output) : [this](const QString& line) { lines_.append(line); }),
      form(controls, platform.platform()) {
  platform.windowCaption = [this](const QString& name) {
    Window* window = controls.window(name);
    return window ? window->caption() : name;
  };
}

}  // namespace form
