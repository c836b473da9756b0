/*
 * Loads UI layouts from fixture files and inline JSON, builds game objects from them and checks
 * the result or the logged message. A layout passes through two stages: LayoutFile::Load or
 * FromJson checks the header and the nesting depth, then Instantiate creates the nodes, sets their
 * properties and resolves bindings, with Awake running after a behaviour is bound. A failure at
 * either stage gives null. Copies of live objects are made through Instantiate too and must refer
 * to objects inside the copy. Behaviour types have to be registered in UiRegistry before a layout
 * naming them is instantiated.
 */
#include <gtest/gtest.h>

#include "engine/locale/localization.h"
#include "engine/motion/animator.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "engine/ui/ui_update.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

// The fields cover different binding targets: raw pointers, a Ref, a number and a colour. Their
// defaults differ from what the test expects, so a field that the layout did not fill shows up.
struct TestPanel : Behaviour, LayoutBound {
  Button* play = nullptr;
  Ref<Text> title;
  ScrollRect* list = nullptr;
  int reward = 0;
  Color tint;
  bool boundBeforeAwake = false;
  int clicks = 0;
  void BindLayout(LayoutBinder& b) override {
    b.Bind(play, "Panel/ButtonPlay");
    b.Bind(title, "Panel/Title");
    b.Bind(list, "Panel/List");
    b.Value("reward", reward);
    b.Value("tint", tint);
  }
  void Awake() override {
    // Records whether binding had already happened, since adding the listener here depends on that
    // order. The check on play covers a panel that no layout has bound.
    boundBeforeAwake = play != nullptr;
    if (play) play->onClick.AddListener([this] { ++clicks; }, this);
  }
};

struct TestCard : Behaviour, LayoutBound {
  Text* name = nullptr;
  std::string label;
  void BindLayout(LayoutBinder& b) override {
    // The path starts below the card's own object, not at the layout root, so it holds wherever
    // the card sits.
    b.Bind(name, "Name");
    b.Value("label", label);
  }
};

using test::FixtureAssets;

// The strings are the names by which layouts refer to these types, either as the header's
// "behaviour" or as a node's "component".
void RegisterTestTypes() {
  UiRegistry::RegisterBehaviour<TestPanel>("TestPanel");
  UiRegistry::RegisterBehaviour<TestCard>("TestCard");
}

TEST(LayoutLoader, BuildsBindsAndWakesAScreen) {
  test::UiApp app(FixtureAssets());
  // Set before the layout is built, because the title's text is looked up by the term "Hello". The
  // {NAME} placeholder is given no value here and stays in the text.
  engine::Localization::SetTable("en", {{"Hello", "Hello {NAME}!"}});
  RegisterTestTypes();
  GameObject* canvas = test::MakeCanvas();
  auto file = LayoutFile::Load("UI/Test/Panel");
  ASSERT_NE(file, nullptr);
  // The header can be read from the file before anything is instantiated.
  EXPECT_EQ(file->info().behaviour, "TestPanel");
  EXPECT_EQ(file->info().layer, 2);
  EXPECT_TRUE(file->info().canDestroy);
  GameObject* root = file->Instantiate(canvas);
  ASSERT_NE(root, nullptr);
  // Getting a root is not enough: the build must also have logged no warning and no error.
  EXPECT_EQ(app.t.log().Count(spdlog::level::warn) + app.t.log().Count(spdlog::level::err), 0);

  auto* panel = root->GetComponent<TestPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->boundBeforeAwake);
  EXPECT_EQ(panel->reward, 25);
  // Colour channels are fractions of 255, so a green of 128 becomes about 0.502.
  EXPECT_EQ(panel->tint, (Color{1, 128.0f / 255, 0, 1}));
  EXPECT_EQ(panel->title->text(), "Hello {NAME}!");  // the term, through the localisation
  EXPECT_EQ(panel->list->content(), RectOf(root->Find("Panel/List/Content")));
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_TRUE(root->Find("Panel")->GetComponent<Image>()->hasSprite());
  // Brings the rectangles up to date before the root's size is read and the button is clicked.
  UpdateCanvases();
  EXPECT_EQ(RectOf(root)->rect().size(), (Vec2{1080, 1920}));

  // Harness paths start with the root object's name, which is "TestPanel" here, not with the
  // resource path.
  EXPECT_TRUE(app.ui->Click("TestPanel/Panel/ButtonPlay"));
  EXPECT_EQ(panel->clicks, 1);
  EXPECT_NE(testing::UiHarness::Find("TestPanel/Panel/List/Content/Card/Name"), nullptr);
}

TEST(LayoutLoader, CopiesOfLiveObjectsPointIntoTheCopy) {
  test::UiApp app(FixtureAssets());
  RegisterTestTypes();
  GameObject* canvas = test::MakeCanvas();
  GameObject* root = Instantiate("UI/Test/Panel", canvas);
  ASSERT_NE(root, nullptr);
  GameObject* content = root->Find("Panel/List/Content");
  GameObject* card = content->Find("Card");
  // Changes made after loading tell a copy of the live object from a fresh build of the layout:
  // the copy must show the new text and be inactive.
  card->Find("Name")->GetComponent<Text>()->SetText("changed at run time");
  card->SetActive(false);

  GameObject* copy = Instantiate(card, content);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());  // copies keep the state of the original
  copy->SetActive(true);
  auto* cardBehaviour = copy->GetComponent<TestCard>();
  ASSERT_NE(cardBehaviour, nullptr);
  // Compared with the Text under the copy, since a pointer carried over unchanged would still lead
  // to the original card.
  EXPECT_EQ(cardBehaviour->name, copy->Find("Name")->GetComponent<Text>());
  EXPECT_EQ(cardBehaviour->label, "first");
  EXPECT_EQ(cardBehaviour->name->text(), "changed at run time");

  // A copy of the whole screen: its scroll view scrolls its own content, its behaviour holds
  // its own button.
  GameObject* screen2 = Instantiate(root, canvas);
  ASSERT_NE(screen2, nullptr);
  EXPECT_EQ(screen2->GetComponent<TestPanel>()->play,
            screen2->Find("Panel/ButtonPlay")->GetComponent<Button>());
  EXPECT_EQ(screen2->Find("Panel/List")->GetComponent<ScrollRect>()->content(),
            RectOf(screen2->Find("Panel/List/Content")));
  // An inactive card takes no room, so the original is shown again before measuring. With the copy
  // that makes two cards of 150 and a gap of 10, or 310 in all.
  card->SetActive(true);
  UpdateCanvases();
  EXPECT_NEAR(RectOf(content)->rect().width, 150 + 10 + 150,
              1e-3);  // the row grew with its new card
}

// The header's "behaviour" is treated as a component of the root node, so an unknown one is
// reported as an unknown component at 'R'. A child that cannot be named, such as the number 5 or
// an object without "name", is reported under its parent's path.
TEST(LayoutLoader, BadLayoutsAreReportedByNodeAndCreateNothing) {
  test::UiApp app(FixtureAssets());
  RegisterTestTypes();
  GameObject* canvas = test::MakeCanvas();
  struct Case {
    const char* name;
    const char* json;
    const char* message;  // expected in the error log, after "<source>: node '<path>': "
  } cases[] = {
      {"unknown component",
       R"({"root":{"name":"R","children":[{"name":"A","components":[{"component":"Buton"}]}]}})",
       "node 'R/A': unknown component 'Buton'"},
      {"unknown behaviour", R"({"behaviour":"NoSuchMenu","root":{"name":"R"}})",
       "node 'R': unknown component 'NoSuchMenu'"},
      {"missing sprite",
       R"({"root":{"name":"R","components":[{"component":"Image","sprite":"Sprites/none"}]}})",
       "node 'R': Image.sprite: sprite 'Sprites/none' not found"},
      {"wrong value type",
       R"({"root":{"name":"R","children":[{"name":"F","components":[{"component":"Image","fillAmount":"full"}]}]}})",
       "node 'R/F': Image.fillAmount: should be a number, not a text"},
      {"unknown enum name",
       R"({"root":{"name":"R","components":[{"component":"Text","alignment":"Centre"}]}})",
       "node 'R': Text.alignment: should be one of UpperLeft"},
      {"binding to nothing", R"({"behaviour":"TestPanel","root":{"name":"R"}})",
       "node 'R': binding 'Panel/ButtonPlay' (Button): no such object"},
      {"binding to the wrong component",
       R"({"root":{"name":"R","children":[{"name":"C","components":[{"component":"TestCard"}],
         "children":[{"name":"Name"}]}]}})",
       "node 'R/C': binding 'Name': the object has no Text"},
      {"reference to nothing",
       R"({"root":{"name":"R","components":[{"component":"ScrollRect","content":"Nope"}]}})",
       "node 'R': content: no object at 'Nope'"},
      {"node that is not an object",
       R"({"root":{"name":"R","children":[{"name":"A","children":[5]}]}})",
       "node 'R/A': a node must be an object"},
      {"node without a name", R"({"root":{"name":"R","children":[{"components":[]}]}})",
       "node 'R': a node needs a \"name\""},
      {"missing animator controller",
       R"({"root":{"name":"R","components":[{"component":"Animator","controller":"Animations/None"}]}})",
       "node 'R': Animator.controller: controller 'Animations/None' not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one log, so it is emptied first; a message from an earlier case could
    // otherwise satisfy the check.
    app.t.log().Clear();
    auto file = LayoutFile::FromJson(json::Json::parse(c.json), "UI/Test/Case");
    // These layouts are valid JSON with a root, so FromJson accepts them. They fail at
    // Instantiate, where one bad node makes the whole call return null.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Instantiate(canvas), nullptr);
    EXPECT_TRUE(app.t.log().Contains(std::string("UI/Test/Case: ") + c.message))
        << "log: " << (app.t.log().entries().empty() ? "" : app.t.log().entries().front().text);
    // Looks after a full frame, and by name as well as under the canvas, so that a half-built root
    // left outside the canvas is found too.
    app.t.Step();
    EXPECT_EQ(canvas->childCount(), 0);
    EXPECT_EQ(GameObject::FindByName("R"), nullptr);
  }
}

TEST(LayoutLoader, AnAnimatorPlaysItsControllerAndKeepsItInACopy) {
  test::UiApp app(FixtureAssets());
  GameObject* canvas = test::MakeCanvas();
  auto file = LayoutFile::FromJson(json::Json::parse(R"({"root":{"name":"Popup","components":[
      {"component":"Image"},
      {"component":"Animator","controller":"Animations/Pop","speed":2}]}})"),
                                   "UI/Test/Animated");
  ASSERT_NE(file, nullptr);
  GameObject* popup = file->Instantiate(canvas);
  ASSERT_NE(popup, nullptr);
  auto* animator = popup->GetComponent<Animator>();
  ASSERT_TRUE(animator && animator->controller());
  EXPECT_EQ(animator->controller()->name, "Animations/Pop");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
  animator->Play(StringHash32("Show"), 0, 0);
  // Speed 2 plays 0.25 s of the clip in 0.125 s of frame time, so the scale should have reached
  // its end value of 1.
  app.t.StepSeconds(0.125);  // at twice the speed, the whole 0.25 s clip
  EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);

  GameObject* copy = Instantiate(popup, canvas);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<Animator>();
  ASSERT_TRUE(copied && copied->controller());
  // The copy is made from the live popup, not from the layout, so it has to carry over both the
  // controller and the speed.
  EXPECT_EQ(copied->controller()->name, "Animations/Pop");
  EXPECT_FLOAT_EQ(copied->speed, 2);
}

// Header errors stop the work earlier than node errors: FromJson itself returns null, so there is
// no file to instantiate. Cases with a path go through Instantiate, which loads the file and
// returns null when that fails. A path leading out of the assets gets the same message as a file
// that does not exist.
TEST(LayoutLoader, BadFilesAndHeadersOpenNothing) {
  test::UiApp app(FixtureAssets());
  GameObject* canvas = test::MakeCanvas();
  struct Case {
    const char* name;
    std::string path;  // a resource path, or empty for `json`
    const char* json;
    const char* message;
  } cases[] = {
      {"missing file", "UI/Test/Nope", nullptr, "UI/Test/Nope: no layout file"},
      {"not JSON", "UI/Test/Broken", nullptr, "UI/Test/Broken: the layout file is not valid JSON"},
      {"outside the assets", "../secrets", nullptr, "../secrets: no layout file"},
      {"no root", "", R"({"layer":"Popup"})", "needs a \"root\" node object"},
      {"unknown layer", "", R"({"layer":"Top","root":{"name":"R"}})",
       "\"layer\" should be Background, Menu, Popup or AlwaysOnTop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app.t.log().Clear();
    if (c.json) {
      EXPECT_EQ(LayoutFile::FromJson(json::Json::parse(c.json), "UI/Test/Case"), nullptr);
    } else {
      EXPECT_EQ(Instantiate(c.path, canvas), nullptr);
    }
    EXPECT_TRUE(app.t.log().Contains(c.message));
    EXPECT_EQ(canvas->childCount(), 0);
  }
}

// A chain of `depth` nodes, the root "N1" holding "N2" and so on.
json::Json NestedLayout(int depth) {
  // Builds from the innermost node outwards in a loop: for depth 3, N3 is wrapped in N2 and that
  // in N1. A depth of 1 skips the loop and gives a single N1.
  json::Json node = {{"name", "N" + std::to_string(depth)}};
  for (int i = depth - 1; i >= 1; --i) {
    json::Json parent = {{"name", "N" + std::to_string(i)}, {"children", json::Json::array()}};
    // Moving hands the chain over. Copying it would cost more with each level, which matters at a
    // depth of 20000.
    parent["children"].push_back(std::move(node));
    node = std::move(parent);
  }
  return {{"root", std::move(node)}};
}

TEST(LayoutLoader, NestingIsLimitedTo64Levels) {
  test::UiApp app(FixtureAssets());
  GameObject* canvas = test::MakeCanvas();
  auto deepest = LayoutFile::FromJson(NestedLayout(64), "UI/Test/Deep");
  ASSERT_NE(deepest, nullptr);
  GameObject* built = deepest->Instantiate(canvas);
  ASSERT_NE(built, nullptr);
  // Exactly 64 levels are still allowed, so the innermost node must have been created.
  EXPECT_NE(testing::UiHarness::Find("N63/N64"), nullptr);

  // One level more is refused with the node that goes too deep; far more is refused as fast,
  // without following the nodes down.
  for (int depth : {65, 20000}) {
    SCOPED_TRACE(depth);
    app.t.log().Clear();
    EXPECT_EQ(LayoutFile::FromJson(NestedLayout(depth), "UI/Test/Deep"), nullptr);
    // The two checks look at the start and the end of the reported path. It ends at N65 for both
    // depths, because the first node beyond the limit stops the walk.
    EXPECT_TRUE(app.t.log().Contains("UI/Test/Deep: node 'N1/N2/N3/"));
    EXPECT_TRUE(app.t.log().Contains("/N64/N65' is nested more than 64 levels deep"));
  }
}

TEST(LayoutLoader, PrefabsRegisteredInCodeComeFirst) {
  test::UiApp app(FixtureAssets());
  GameObject* canvas = test::MakeCanvas();
  // This is the path of the fixture file the tests above load, so the name of the returned object
  // shows which source was used.
  UiRegistry::RegisterPrefab("UI/Test/Panel", [](GameObject* parent) {
    return test::MakeRect("FromCode", parent, {0, 0}, {10, 10});
  });
  GameObject* made = Instantiate("UI/Test/Panel", canvas);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name(), "FromCode");
  // Other tests load the same path from its file, so the lambda registered here must not stay
  // behind for them.
  UiRegistry::RegisterPrefab("UI/Test/Panel", nullptr);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A paged scroll view: the scroll view's properties from the layout, its own bound on top.
struct PagedScroll : ScrollRect, LayoutBound {
  float pageWidth = 0;
  Button* next = nullptr;
  // Covers the added fields alone; content and vertical come from the ScrollRect side of the
  // registration.
  void BindLayout(LayoutBinder& b) override {
    b.Value("pageWidth", pageWidth);
    b.Bind(next, "Next");
  }
};

TEST(LayoutLoader, BehavioursOnTopOfWidgetsGetBothKindsOfProperties) {
  test::UiApp app;
  // The second type argument names the widget whose layout properties apply as well, so one
  // "component" entry can mix content and vertical with pageWidth.
  UiRegistry::RegisterWidgetBehaviour<PagedScroll, ScrollRect>("PagedScroll");
  GameObject* canvas = test::MakeCanvas();
  auto file = LayoutFile::FromJson(json::Json::parse(R"({"root":{"name":"Pages","components":[
      {"component":"PagedScroll","content":"Content","vertical":false,"pageWidth":1080}],
      "children":[{"name":"Content"},{"name":"Next","components":[{"component":"Button"}]}]}})"),
                                   "UI/Test/Pages");
  GameObject* root = file->Instantiate(canvas);
  ASSERT_NE(root, nullptr);
  auto* paged = root->GetComponent<PagedScroll>();
  EXPECT_EQ(paged->content(), RectOf(root->Find("Content")));
  EXPECT_FALSE(paged->vertical());
  EXPECT_EQ(paged->pageWidth, 1080);
  ASSERT_NE(paged->next, nullptr);
  GameObject* copy = Instantiate(root, canvas);
  auto* copied = copy->GetComponent<PagedScroll>();
  // The copy must scroll the Content object below itself, while vertical and pageWidth are plain
  // values and stay the same.
  EXPECT_EQ(copied->content(), RectOf(copy->Find("Content")));
  EXPECT_FALSE(copied->vertical());
  EXPECT_EQ(copied->pageWidth, 1080);
}

}  // namespace
}  // namespace engine::ui
