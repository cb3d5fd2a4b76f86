#pragma once
// What a Dealer command does to the window, as an ordered list of steps that
// the pure logic produces and the handlers carry out one by one.

#include <ostream>
#include <vector>

#include <QString>

namespace dealer {

enum class StepKind {
  Message,       // a modal message box with the text
  Error,         // the platform's error box with the text; the command ends after it
  ClearOutput,   // empty the output memo
  AppendOutput,  // append the text as one line to the output memo
  ResetRecord,   // reset the command's user choices record
  ListRecord,    // append the listing of the command's user choices record
};

struct Step {
  StepKind kind;
  QString text;
  friend bool operator==(const Step&, const Step&) = default;
};

using Steps = std::vector<Step>;

inline Step message(const QString& text) { return {StepKind::Message, text}; }
inline Step message(const char16_t* text) { return {StepKind::Message, QString::fromUtf16(text)}; }
inline Step error(const QString& text) { return {StepKind::Error, text}; }
inline Step appendOutput(const QString& line) { return {StepKind::AppendOutput, line}; }
inline Step listRecord() { return {StepKind::ListRecord, {}}; }

// Readable test failures.
void PrintTo(const Step& step, std::ostream* os);

}  // namespace dealer
