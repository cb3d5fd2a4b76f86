#pragma once
// The messages of the diagram commands.

namespace diagram {

// Swapping the marked hands needs exactly two marks.
extern const char16_t* const SwapNeedsTwoMarksMessage;

}  // namespace diagram
