/*
 * Drives a button, a dropdown and an input field with simulated touches and typing, and checks
 * what they show and report. Touches go through the UI harness at screen points, so they pass the
 * same hit testing as real ones. Text reaches a field in two ways: straight through the event
 * system, or as SDL events that wait in the input feed until the app steps. Visual feedback and
 * input from the feed need frames to pass before they are checked.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/input/input.h"
#include "engine/render/sdl_input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

using test::Screen;

// Fills its parent with text but takes no touches itself. Otherwise the label would lie over the
// control's image and be hit in its place.
Text* Label(GameObject* parent) {
  GameObject* go = GameObject::Create<RectTransform>("Label", parent);
  RectOf(go)->SetFullScreen();
  auto* t = go->AddComponent<Text>();
  t->SetFontSize(30);
  t->SetRaycastTarget(false);
  return t;
}

TEST(Controls, ButtonTintsAndScalesWhileHeld) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  Image* img = test::MakeImage("Button", canvas, {0, 0}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  button->SetPressedScale(0.9f);
  app.t.Step();
  app.ui->TouchDown(Screen({0, 0}));
  // Several frames, because the scale and tint may take time to reach their pressed values.
  app.t.StepFrames(10);
  EXPECT_NEAR(img->transform()->localScale().x, 0.9f, 1e-5);
  EXPECT_NEAR(img->tint().r, button->colors().pressedColor.r, 1e-3);
  app.ui->TouchMove(Screen({0, 400}));  // off the button while held: back to normal
  app.t.StepFrames(10);
  EXPECT_NEAR(img->transform()->localScale().x, 1, 1e-5);
  app.ui->TouchUp(Screen({0, 400}));
  app.t.StepFrames(10);
  EXPECT_NEAR(img->tint().r, 1, 1e-3);
  button->SetInteractable(false);
  app.t.StepFrames(10);
  EXPECT_NEAR(img->tint().a, button->colors().disabledColor.a, 1e-3);
  app.ui->TouchDown(Screen({0, 0}));
  app.t.StepFrames(2);
  EXPECT_NEAR(img->transform()->localScale().x, 1, 1e-5);  // no feedback when it cannot be pressed
  app.ui->TouchUp(Screen({0, 0}));
  app.t.Step();
}

TEST(Controls, DropdownOpensChoosesAndCloses) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  GameObject* go = test::MakeImage("Mode", canvas, {0, 300}, {400, 80})->gameObject();
  auto* dropdown = go->AddComponent<Dropdown>();
  dropdown->SetCaptionText(Label(go));
  dropdown->AddOptions({"Draw", "Erase", "Word"});
  std::vector<int> changes;
  dropdown->onValueChanged.AddListener([&](int v) { changes.push_back(v); });
  // The first option is selected as soon as options exist, and no change is reported for it: the
  // list of changes later holds just the 2.
  EXPECT_EQ(dropdown->captionText()->text(), "Draw");
  app.t.Step();

  app.ui->TapScreen(Screen({0, 300}));
  ASSERT_TRUE(dropdown->isExpanded());
  // Items are numbered from 0, so "Item 2" is "Word". The open list hangs from the canvas, not
  // from the dropdown object, hence the path.
  EXPECT_TRUE(app.ui->Click("Canvas/Dropdown List/Content/Item 2"));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(dropdown->selectedText(), "Word");
  EXPECT_EQ(dropdown->captionText()->text(), "Word");
  EXPECT_EQ(changes, (std::vector<int>{2}));

  app.ui->TapScreen(Screen({0, 300}));
  ASSERT_TRUE(dropdown->isExpanded());
  app.ui->TapScreen(Screen({0, -800}));  // anywhere else closes it without a choice
  app.t.Step();
  EXPECT_FALSE(dropdown->isExpanded());
  // The blocker exists to catch taps outside the open list. One left behind would go on swallowing
  // touches meant for the canvas.
  EXPECT_EQ(testing::UiHarness::Find("Canvas/Blocker"), nullptr);
  EXPECT_EQ(changes.size(), 1u);
}

TEST(Controls, InputFieldTakesTypingWhileFocused) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  GameObject* go = test::MakeImage("Level", canvas, {0, 0}, {400, 80})->gameObject();
  auto* field = go->AddComponent<InputField>();
  field->SetTextComponent(Label(go));
  field->SetContentType(ContentType::IntegerNumber);
  field->SetCharacterLimit(4);
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  EventSystem* es = EventSystem::current();
  app.t.Step();

  es->SubmitText("5");  // not focused: ignored
  EXPECT_EQ(field->text(), "");
  app.ui->TapScreen(Screen({0, 0}));
  ASSERT_TRUE(field->isFocused());
  // The letter and the dot are filtered out, and the minus counts towards the limit of 4: "-123"
  // is full, so 4, 5 and 6 are dropped.
  es->SubmitText("-1a2.3456");
  EXPECT_EQ(field->text(), "-123");  // digits (and a leading minus) up to the limit
  es->SubmitBackspace();
  EXPECT_EQ(field->text(), "-12");
  es->SubmitReturn();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));

  app.ui->TapScreen(Screen({0, 0}));
  // Focusing again keeps the old text and types at its end: "-12" becomes "-127".
  es->SubmitText("7");
  app.ui->TapScreen(Screen({0, 600}));  // a tap elsewhere ends the edit too
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), "-127");
}

TEST(Controls, WindowTextEventsReachTheFocusedFieldWhileTextInputIsOn) {
  test::UiApp app;
  GameObject* canvas = test::MakeCanvas();
  GameObject* go = test::MakeImage("Level", canvas, {0, 0}, {400, 80})->gameObject();
  auto* field = go->AddComponent<InputField>();
  field->SetTextComponent(Label(go));
  std::vector<bool> textInput;
  Input::SetTextInputListener([&](bool on) { textInput.push_back(on); });
  SdlInputFeed feed;
  auto typed = [&](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies into SDL's fixed-size text buffer, cutting off what does not fit and keeping the
    // terminating zero.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    feed.Handle(e);
  };
  // Sends press and release together, so both arrive within one frame and the field must still
  // notice the press.
  auto key = [&](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    feed.Handle(e);
    e.type = SDL_KEYUP;
    feed.Handle(e);
  };
  app.t.Step();
  EXPECT_EQ(textInput, (std::vector<bool>{false}));  // told the state when it listens

  app.ui->TapScreen(Screen({0, 0}));
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::isTextInputActive());
  typed("12");
  app.t.Step();
  // A character of two bytes in UTF-8, with its backspace in the same frame. The text has to be
  // handled before the key, and the backspace has to remove the whole character, for "12" to
  // remain.
  typed("é");
  key(SDLK_BACKSPACE);
  app.t.StepFrames(2);
  EXPECT_EQ(field->text(), "12");
  typed("3");
  app.t.Step();
  key(SDLK_RETURN);
  app.t.StepFrames(2);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "123");
  // On when the field gains focus and off when Return ends the edit, with no repeats for the
  // typing in between.
  EXPECT_EQ(textInput, (std::vector<bool>{false, true, false}));
  // The listener refers to a local vector, so it must be gone before the test returns.
  Input::SetTextInputListener(nullptr);
}

}  // namespace
}  // namespace engine::ui
