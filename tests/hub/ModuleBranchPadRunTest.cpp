// A pad-only scripted run of the hub: the map's focus reaches the module button and South
// opens the module panel.
#include <gtest/gtest.h>

#include <string>

#include "tests/hub/HubRun.h"

namespace {

class ModuleBranchPadRun : public HubRun {};

TEST_F(ModuleBranchPadRun, DpadFocusReachesTheModuleButtonAndSouthOpensThePanel) {
  // The benchmark node shows the module button on the line into the module-slot cell.
  Save("node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}],)"
               R"("3041":[{"groupId":3041,"dataId":304101}]})");
  const auto press = [](int frame, const char* button) {
    return std::to_string(frame) + " gamepad down " + button + "\n" + std::to_string(frame + 2) + " gamepad up " +
           button + "\n";
  };
  // The first step focuses the cell nearest the middle (the launcher beside the module
  // slots), then left to the module slots and up to the module button.
  const std::string script = "10 gamepad connect\n" + press(40, "dpad/up") + press(70, "dpad/left") +
                             press(100, "dpad/up") + DumpAt(130, "before.json") + press(140, "buttonSouth") +
                             DumpAt(200, "after.json") + "210 quit\n";
  ASSERT_EQ(Play(script, 300), "0\n");
  EXPECT_EQ(ErrorLines(), "");
  EXPECT_EQ(State("before.json").find("UI_Module_Panel(Clone)"), std::string::npos);
  EXPECT_NE(State("after.json").find("UI_Module_Panel(Clone)"), std::string::npos);
}

}  // namespace
