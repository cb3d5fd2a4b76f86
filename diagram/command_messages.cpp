#include "diagram/command_messages.h"

namespace diagram {

const char16_t* const SwapNeedsTwoMarksMessage = u"V\u00e6lg pr\u00e6cis to h\u00e6nder du vil bytte";

}  // namespace diagram
