// A scripted benchmark run to its result: the modules won are module buttons, and the pointer
// over one opens its information popup (without its equip and upgrade rows) until it leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/hub/HubRun.h"

namespace {

class BenchmarkModuleInfoRun : public HubRun {
 protected:
  // Whether the dump holds an object of this name that is active, anywhere.
  static bool HasActive(const nlohmann::json& object, const std::string& name) {
    if (object.value("name", "") == name && object.value("activeInHierarchy", false)) return true;
    if (object.contains("children") && object["children"].is_array())
      for (const auto& child : object["children"])
        if (HasActive(child, name)) return true;
    return false;
  }
  bool Shows(const std::string& dump, const std::string& name) {
    const auto state = nlohmann::json::parse(State(dump), nullptr, false);
    if (!state.is_object()) return false;
    for (const auto& scene : state["scenes"])
      for (const auto& object : scene["objects"])
        if (HasActive(object, name)) return true;
    return false;
  }
};

TEST_F(BenchmarkModuleInfoRun, HoveringAWonModuleShowsItsInformation) {
  // Seed 2 wins a module; at 20x the descent ends well before frame 2400. The module button
  // sits at the grid's first cell, centre top of the result panel.
  const std::string script = "10 timescale 20\n2400 timescale 1\n2402 mouse move 640 350\n" + DumpAt(2420, "over.json") +
                             "2430 mouse move 640 650\n" + DumpAt(2450, "away.json") + "2460 quit\n";
  ASSERT_EQ(Play(script, 2500, "Assets/Content/Scenes/BenchmarkScene", "--seed 2"), "0\n");
  ASSERT_FALSE(Dump("module").empty()) << "the run won a module";
  EXPECT_TRUE(Shows("over.json", "UI_Button_Module(Clone)"));
  EXPECT_TRUE(Shows("over.json", "UI_Module_Infomation(Clone)"));
  EXPECT_FALSE(Shows("away.json", "UI_Module_Infomation(Clone)"));
}

}  // namespace
