/*
 * Checks text from markup to screen: splitting rich text into styled runs, laying runs out in a
 * rectangle, finding the link under a screen point, and filling a label from a localised term. The
 * parser test needs no app, while the layout tests create one first. Tests on a Text component go
 * through its Layout result, whose run boxes are measured around the label's centre; the best-fit
 * test calls LayoutText directly to compare many sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/localized_text.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_update.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

TEST(RichText, ParsesTheSubset) {
  TextStyle base;
  base.size = 20;
  struct Case {
    const char* text;
    std::vector<std::string> runs;  // the run texts in order
  } cases[] = {
      {"plain", {"plain"}},
      {"a <b>bold</b> word", {"a ", "bold", " word"}},
      {"<color=#ff0000>red <size=40>big</size></color> end", {"red ", "big", " end"}},
      {"tap <link=\"privacy\">here</link>.", {"tap ", "here", "."}},
      {"not a <tag> and </b> and <size=x>", {"not a <tag> and </b> and <size=x>"}},
      {"unclosed <b>bold", {"unclosed ", "bold"}},
  };
  // Only the split into runs is compared here. A tag that is unknown, closes nothing or has a bad
  // value stays in the text as written and starts no new run, whereas an unclosed but valid tag
  // still applies to the end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto runs = ParseRichText(c.text, base);
    std::vector<std::string> texts;
    for (auto& r : runs) texts.push_back(r.text);
    EXPECT_EQ(texts, c.runs);
  }
  // Styles nest: "red " is run 0 and "big" is run 1, which must keep the outer colour while adding
  // its own size and link.
  auto runs = ParseRichText("<color=#ff0000>red <size=40><link=id>big</link></size></color>", base);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[1].style.colorSet);
  EXPECT_EQ(runs[1].style.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[1].style.size, 40);
  EXPECT_EQ(runs[1].style.link, "id");
  // With the last argument false the markup is not interpreted, so the tags stay as visible
  // characters.
  EXPECT_EQ(ParseRichText("<b>x</b>", base, false)[0].text, "<b>x</b>");
}

TEST(Text, WrapsAlignsAndFits) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  auto* label = test::MakeRect("Label", canvas, {0, 0}, {300, 200})->AddComponent<Text>();
  label->SetFontSize(40);
  label->SetText("one two three four five six");
  // No frame is stepped in this test, so the canvas update is run by hand before the layout is
  // read.
  UpdateCanvases();
  const auto& wrapped = label->Layout();
  ASSERT_FALSE(wrapped.runs.empty());
  EXPECT_LE(wrapped.extent.x, 300.5f);
  EXPECT_GT(wrapped.extent.y, 80);  // more than one line
  label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  // The same words at the same size must now run wider than the 300 box, which shows that wrapping
  // alone kept them inside it.
  EXPECT_GT(label->Layout().extent.x, 300);
  // Centred: the line's middle is the rectangle's middle.
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetText("centred");
  // Box positions are relative to the middle of the label, so a centred run has its own middle
  // near 0 on both axes. The vertical tolerance is wider than the horizontal one.
  const auto& r = label->Layout().runs[0].box;
  EXPECT_NEAR(r.x + r.width / 2, 0, 1.0f);
  EXPECT_NEAR(r.y + r.height / 2, 0, 3.0f);
  // Best fit shrinks a long text into the box.
  label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  label->SetText("a rather long sentence that cannot fit at the largest size");
  // From here the size comes from the range 10 to 80 and not from the 40 set above. The result
  // must lie in that range, below its top, and keep the text within the 200 height.
  label->SetBestFit(true, 10, 80);
  const auto& fit = label->Layout();
  EXPECT_TRUE(fit.fits);
  EXPECT_LT(fit.fontSize, 80);
  EXPECT_GE(fit.fontSize, 10);
  EXPECT_LE(fit.extent.y, 200.5f);
  ASSERT_NE(label->GlyphImage(), nullptr);
}

TEST(Text, BestFitFindsTheLargestSizeThatFits) {
  test::UiApp app;
  // These settings are shared by all cases; only wrap changes per case, so it must be assigned
  // before the copy below is taken.
  TextSettings s;
  s.bestFit = true;
  s.minSize = 12;
  s.maxSize = 72;
  s.alignment = TextAnchor::MiddleCenter;
  struct Case {
    const char* text;
    Rect rect;
    bool wrap;
    // Passed straight to LayoutText. The 0.5 case checks that the size search agrees with
    // fixed-size layout when this is not 1.
    float ppu;
  } cases[] = {
      {"Level 1", {0, 0, 640, 110}, true, 1},  // fits at the largest size
      {"Draw the missing handle", {0, 0, 840, 96}, true, 0.5f},
      {"Draw the missing handle", {0, 0, 300, 300}, true, 1},  // wraps onto lines
      {"a rather long sentence that cannot fit at the largest size", {0, 0, 300, 200}, true, 1},
      {"one line only, never wrapped", {0, 0, 400, 60}, false, 1},
      {"unbreakablewordwiderthanitsbox", {0, 0, 120, 400}, true, 1},
      {"nothing fits here", {0, 0, 20, 5}, true, 1},  // the smallest size, not fitting
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    s.wrap = c.wrap;
    // Every size from the largest down: the first that fits, or the smallest.
    TextSettings fixed = s;
    fixed.bestFit = false;
    // Stays at the smallest size, 12, when the loop finds nothing that fits, as in the 20 x 5
    // case.
    float expected = static_cast<float>(s.minSize);
    // A plain scan from 72 down to 12 serves as the reference answer. It stops at the first size
    // that fits, so it does not depend on smaller sizes fitting whenever a larger one does.
    for (int size = s.maxSize; size >= s.minSize; --size) {
      fixed.fontSize = static_cast<float>(size);
      if (LayoutText(c.text, fixed, c.rect, c.ppu).fits) {
        expected = static_cast<float>(size);
        break;
      }
    }
    const TextLayoutResult fit = LayoutText(c.text, s, c.rect, c.ppu);
    EXPECT_EQ(fit.fontSize, expected);
    fixed.fontSize = expected;
    // The flag must agree as well as the size: if even the smallest size does not fit, best fit
    // has to report that too.
    EXPECT_EQ(fit.fits, LayoutText(c.text, fixed, c.rect, c.ppu).fits);
  }
}

TEST(Text, LinkUnderAScreenPoint) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  auto* label = test::MakeRect("Policy", canvas, {0, 0}, {800, 100})->AddComponent<Text>();
  label->SetFontSize(40);
  label->SetAlignment(TextAnchor::MiddleLeft);
  label->SetText("Read our <link=\"https://example.org/privacy\">privacy policy</link> now");
  UpdateCanvases();
  const LaidRun* link = nullptr;
  const LaidRun* before = nullptr;
  // Once a linked run is seen, before stops changing, so it ends as the last plain run ahead of
  // the link. Both pointers refer into the label's layout, so the label must not be changed while
  // they are in use.
  for (auto& run : label->Layout().runs) {
    if (!run.style.link.empty()) link = &run;
    if (!link) before = &run;
  }
  ASSERT_NE(link, nullptr);
  ASSERT_NE(before, nullptr);
  // The label sits at the canvas centre, so its box coordinates are also canvas coordinates and
  // Screen can convert them directly. A label placed elsewhere would need its offset added first.
  EXPECT_EQ(label->LinkAt(test::Screen(link->box.center())), "https://example.org/privacy");
  EXPECT_EQ(label->LinkAt(test::Screen(before->box.center())), "");
  // The label is 100 tall around y = 0, so a point at y = 300 is well outside it.
  EXPECT_EQ(label->LinkAt(test::Screen({0, 300})), "");
}

TEST(Text, LocalizedTermWithParameters) {
  test::UiApp app(test::FixtureAssets());
  GameObject* canvas = test::MakeCanvas();
  GameObject* go = test::MakeRect("Title", canvas, {0, 0}, {400, 100});
  auto* label = go->AddComponent<Text>();
  auto* term = go->AddComponent<LocalizedText>();
  term->SetTerm("Hello");
  // The label is read straight after this with no frame stepped, so setting the term or a
  // parameter must update the text at once.
  term->SetParameter("NAME", "Ann");
  EXPECT_EQ(label->text(), "Hello Ann!");
  term->SetTerm("Missing_Term");
  EXPECT_EQ(label->text(), "Missing_Term");  // a missing term shows its key
}

}  // namespace
}  // namespace engine::ui
