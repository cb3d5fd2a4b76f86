// The dealer and vulnerability field typed into by a user who presses any
// keys: characters, Backspace, the arrow keys, Home and End, marking all of
// the text, and leaving and re-entering the field after writing a board number.
//
// Input: the board number up to a NUL byte, then the keys as text; the
// control characters \x01 to \x07 stand for Left, Right, Home, End, Shift,
// "mark everything" and "leave and re-enter the field".
//
// Invariants after every key:
// - the silent flag of the suit fields is clear;
// - the field's working text (trimmed, upper case) is never three characters
//   long and never a lone dealer letter: those are always completed or emptied;
// - the field is a fixed point of its own change handling (running it again
//   changes neither the text nor the headings);
// - the headings follow the dealer: empty for an empty field, clockwise from
//   the dealer when it starts with N, Ø, S or V, and untouched by the key
//   when it starts with anything else;
// - entering an empty field with a board number fills it with one of the
//   sixteen texts of the board cycle.

#include <array>

#include "deal/dealer_zone.h"
#include "form/headless/headless_session.h"
#include "text/text_lines.h"
#include "fuzz/fuzz_check.h"

using namespace Qt::StringLiterals;

namespace {

using Headings = std::array<QString, 4>;

Headings headingsOf(form::HeadlessSession& s) {
  return {s.controls.label(u"Label1"_s)->caption(), s.controls.label(u"Label2"_s)->caption(), s.controls.label(u"Label3"_s)->caption(),
          s.controls.label(u"Label4"_s)->caption()};
}

bool isDealerLetter(QChar c) { return c == u'N' || c == u'S' || c == u'V' || c == u'\u00d8'; }

bool isCycleText(const QString& text) {
  static const QStringList dealers{u"N"_s, u"\u00d8"_s, u"S"_s, u"V"_s};
  static const QStringList zones{u"Ingen"_s, u"NS"_s, u"\u00d8V"_s, u"Alle"_s};
  for (const QString& d : dealers)
    for (const QString& z : zones)
      if (text == d + u'/' + z) return true;
  return false;
}

Headings expectedHeadings(QChar dealer) {
  static const char16_t* const seats[] = {u"Nord", u"\u00d8st", u"Syd", u"Vest"};
  static const QString order = u"N\u00d8SV"_s;
  const qsizetype first = order.indexOf(dealer);
  Headings h;
  for (int i = 0; i < 4; ++i) h[i] = QString::fromUtf16(seats[(first + i) % 4]);
  return h;
}

void checkField(form::HeadlessSession& s, const Headings& headingsBefore, const QString& key) {
  const QString text = s.controls.text(u"Edit38"_s)->text();
  const QString detail = u"after key "_s + fuzz::shown(key) + u": "_s + fuzz::shown(text);
  FUZZ_CHECK(!s.form.panel.cardEntrySilenced(), detail);

  const QString working = text::trimControls(text).toUpper();
  FUZZ_CHECK(working.size() != 3, detail);
  FUZZ_CHECK(!(working.size() == 1 && isDealerLetter(working.at(0))), detail);

  const Headings headings = headingsOf(s);
  if (text.isEmpty())
    FUZZ_CHECK(headings == Headings{}, detail);
  else if (isDealerLetter(text.at(0)))
    FUZZ_CHECK(headings == expectedHeadings(text.at(0)), detail + u" headings "_s + headings[0]);
  else
    FUZZ_CHECK(headings == headingsBefore, detail + u" headings "_s + headings[0]);

  s.form.panel.editDealerZone();
  FUZZ_CHECK(s.controls.text(u"Edit38"_s)->text() == text, detail + u" becomes "_s + fuzz::shown(s.controls.text(u"Edit38"_s)->text()));
  FUZZ_CHECK(headingsOf(s) == headings, detail);
}

// The focus enters the field: an empty field with a board number beside it
// gets the board's text from the cycle, any other stays as it is.
void enterField(form::HeadlessSession& s, const QString& board) {
  const QString before = s.controls.text(u"Edit38"_s)->text();
  const Headings headingsBefore = headingsOf(s);
  s.text(u"Edit38"_s).setFocus();
  const QString text = s.controls.text(u"Edit38"_s)->text();
  const QString detail = u"board "_s + fuzz::shown(board) + u", field "_s + fuzz::shown(before) +
                         u" becomes "_s + fuzz::shown(text);
  if (before.isEmpty() && deal::boardNumber(board))
    FUZZ_CHECK(isCycleText(text), detail);
  else
    FUZZ_CHECK(text == before, detail);
  checkField(s, headingsBefore, u"(focus)"_s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input input(data, size);
  const QString board = input.textToNul();
  const QString keys = input.rest();

  form::HeadlessSession s;
  form::HeadlessText& field = s.text(u"Edit38"_s);
  s.controls.text(u"Edit37"_s)->setText(board);

  for (const QChar c : keys) {
    // Every key goes to the field; the focus entering it is a step of its own.
    if (c == u'\x07') s.text(u"Edit37"_s).setFocus();
    if (s.controls.focused() != &field) enterField(s, board);
    if (c == u'\x07') continue;
    const Headings before = headingsOf(s);
    switch (c.unicode()) {
      case 1: field.pressKey(ui::Key::Left); break;
      case 2: field.pressKey(ui::Key::Right); break;
      case 3: field.pressKey(ui::Key::Home); break;
      case 4: field.pressKey(ui::Key::End); break;
      case 5: field.pressKey(ui::Key::Shift); break;
      case 6: field.select(0, static_cast<int>(field.text().size())); break;
      default: field.typeCharacter(c); break;
    }
    checkField(s, before, QString(c));
  }
  return 0;
}
