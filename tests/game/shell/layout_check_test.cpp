// The validator builds every layout as the game builds its screens.
#include <gtest/gtest.h>

#include "game/data/data_test_support.h"
#include "game/shell/layout_check.h"

namespace {

using datatest::DataTest;

std::string Describe(const ContentReport& report) {
  std::string out;
  for (const auto& i : report.issues()) out += "[" + i.rule + "] " + i.message + "\n";
  return out;
}

TEST_F(DataTest, ShippedLayoutsAllBuild) {
  ContentReport report;
  CheckLayouts(report);
  EXPECT_FALSE(report.HasErrors()) << Describe(report);
}

TEST_F(DataTest, LayoutsThatCannotBeBuiltAreNamedByFileAndNode) {
  UsePack(datatest::Fixture("layouts_bad"));
  ContentReport report;
  CheckLayouts(report);
  const std::string said = Describe(report);
  struct Case {
    const char* file;
    const char* detail;  // what the message must also say ("" for nothing more)
  } cases[] = {
      {"UI/LoadingMenu.json cannot", ""},                // not JSON
      {"UI/Popup/WinPopup.json cannot", "NoSuchPopup"},  // an unknown behaviour
      {"UI/GameMenu.json cannot", "Wobble"},             // an unknown component, by node
      {"UI/HomeMenuV2.json cannot", "fillAmount"},       // a value of the wrong type
      {"UI/Popup/PausePopupV2.json cannot", "Icon"},     // a sprite not in the pack
      {"UI/Popup/RatePopup.json cannot", "Star"},        // an empty sprite file
      {"UI/Popup/Deep.json cannot", ""},                 // nested too deep
      {"UI/FloorMenu.json, which the game opens, is missing", ""},
      // a button nothing on or under raycasts (ButtonOk's hidden label does: it is not named)
      {"UI/Popup/DeadButton.json: the button", "DeadButton/ButtonClose takes no taps"},
  };
  for (const auto& c : cases) {
    size_t at = said.find(c.file);
    ASSERT_NE(at, std::string::npos) << c.file << "\n" << said;
    std::string line = said.substr(at, said.find('\n', at) - at);
    EXPECT_NE(line.find(c.detail), std::string::npos) << line;
  }
  EXPECT_EQ(said.find("UiTutorial"), std::string::npos) << "a layout that builds is not named";
  EXPECT_EQ(said.find("ButtonOk"), std::string::npos) << said;
}

}  // namespace
