// The HTML tab shows exactly what "Send html-kode til clipboard" sends, and
// the clipboard gets that document as text and as HTML.

#include <gtest/gtest.h>

#include "article_example.h"
#include "form/headless/headless_session.h"

using namespace Qt::StringLiterals;

namespace {

// The worked example in the panel and its diagram inserted into an article.
void writeExampleArticle(form::HeadlessSession& s, const QString& before) {
  s.form.panel.showDeal(article_example::dealFrom(article_example::ExampleDeal));
  s.text(u"Edit37"_s).setText(u"12"_s);
  s.text(u"Edit38"_s).setText(u"V/NS"_s);
  s.text(u"Memo8"_s).setText(u"1\u2666\tpas\t1\u2660\tpas"_s);
  s.text(u"Memo2"_s).setText(before);
  s.text(u"Memo2"_s).setCaret(static_cast<int>(before.size()));
  s.controls.button(u"Button11"_s)->onClick();
}

TEST(PublishPreview, PreviewIsTheHtmlTheClipboardGets) {
  const QString articles[] = {
      QString(),
      u"Et spil fra klubaftenen, hvor \u2665 og \u2666 blev rødt."_s,
      u"Første afsnit.\r\n\r\nAndet afsnit med <b>fed</b> tekst.\r\n"_s,
  };
  for (const QString& before : articles) {
    SCOPED_TRACE(before.toStdString());
    form::HeadlessSession s;
    writeExampleArticle(s, before);
    s.form.waitForBackgroundWork();
    const QString preview = s.controls.label(u"HtmlPreview"_s)->caption();
    ASSERT_FALSE(preview.isEmpty());
    s.controls.button(u"Button12"_s)->onClick();
    EXPECT_EQ(preview, s.platform.text());
    ASSERT_TRUE(s.platform.html().has_value());
    EXPECT_EQ(*s.platform.html(), preview);
    EXPECT_TRUE(preview.contains(u"<pre>"_s));
  }
}

TEST(PublishPreview, PreviewFollowsTheArticleOnlyWhenAsked) {
  form::HeadlessSession s;
  s.text(u"Memo2"_s).setText(u"Første udgave"_s);
  s.form.waitForBackgroundWork();
  EXPECT_EQ(s.controls.label(u"HtmlPreview"_s)->caption(), u"Første udgave<br>\r\n"_s);
  // Typing on only marks the preview stale; it is drawn again when typing pauses.
  s.text(u"Memo2"_s).setText(u"Anden udgave"_s);
  EXPECT_EQ(s.controls.label(u"HtmlPreview"_s)->caption(), u"Første udgave<br>\r\n"_s);
  s.form.waitForBackgroundWork();
  EXPECT_EQ(s.controls.label(u"HtmlPreview"_s)->caption(), u"Anden udgave<br>\r\n"_s);
}

}  // namespace
