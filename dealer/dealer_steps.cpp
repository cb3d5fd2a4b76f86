#include "dealer/dealer_steps.h"

namespace dealer {

void PrintTo(const Step& step, std::ostream* os) {
  static const char* const names[] = {"Message", "Error",      "ClearOutput",
                                      "AppendOutput", "ResetRecord", "ListRecord"};
  *os << names[static_cast<int>(step.kind)];
  if (!step.text.isEmpty()) *os << " \"" << step.text.toStdString() << '"';
}

}  // namespace dealer
