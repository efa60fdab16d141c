// Scripted runs of the hub on a prepared save whose clears satisfy two achievements: on a
// phone each unlock shows its toast once, one after the other, and the trophy button's list
// shows both as unlocked; on a desktop no toast exists and the button is hidden.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/hub/HubRun.h"

namespace {

// The trophy button on the phone simulation's 2400 x 1080 screen (origin bottom left), where the
// phone layout pins it to the safe area's top right.
constexpr const char* kPhoneTrophy = "2191 864";

class AchievementListRun : public HubRun {
 protected:
  // Game clear (achievement 60) and every extra stage (40): the hub unlocks both on entry.
  void PrepareTwoUnlocks() {
    Save("gameclear", R"({"isGameClear":true})");
    Save("extrastage",
         R"({"10":{"groupId":10},"20":{"groupId":20},"30":{"groupId":30},"40":{"groupId":40},"50":{"groupId":50}})");
  }
  // Every object of a dump named `name`, depth first, in sibling order.
  static void Collect(const nlohmann::json& object, const std::string& name, std::vector<nlohmann::json>& out) {
    if (object.value("name", "") == name) out.push_back(object);
    if (object.contains("children") && object["children"].is_array())
      for (const auto& child : object["children"]) Collect(child, name, out);
  }
  std::vector<nlohmann::json> Objects(const std::string& dump, const std::string& name) {
    const auto state = nlohmann::json::parse(State(dump), nullptr, false);
    std::vector<nlohmann::json> out;
    if (!state.is_object()) return out;
    for (const auto& scene : state["scenes"])
      for (const auto& object : scene["objects"]) Collect(object, name, out);
    return out;
  }
  bool ToastShown(const std::string& dump) {
    const auto panels = Objects(dump, "toastRoot");
    return panels.size() == 1 && panels[0].value("activeInHierarchy", false);
  }
  int Count(const std::string& text) {
    const std::string log = State("game.log");
    int n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(AchievementListRun, PhoneShowsEachUnlockOnceInTurnAndListsBothUnlocked) {
  PrepareTwoUnlocks();
  // Toasts: the first from 0.6 s for 2.85 s, 0.25 s apart, the second for 2.85 s.
  const std::string script = DumpAt(20, "early.json") + DumpAt(120, "first.json") + DumpAt(215, "gap.json") +
                             DumpAt(300, "second.json") + DumpAt(420, "after.json") + Click(430, kPhoneTrophy) +
                             DumpAt(470, "list.json") + "480 quit\n";
  ASSERT_EQ(Play(script, 600, kHubScene, "--mobile"), "0\n");
  EXPECT_EQ(ErrorLines(), "");

  const auto unlocks = Dump("achievement")["unlockTimes"];
  EXPECT_TRUE(unlocks.contains("40") && unlocks.contains("60")) << unlocks;
  EXPECT_FALSE(ToastShown("early.json"));
  EXPECT_TRUE(ToastShown("first.json"));
  EXPECT_FALSE(ToastShown("gap.json"));
  EXPECT_TRUE(ToastShown("second.json"));
  EXPECT_FALSE(ToastShown("after.json"));
  // In id order, each once.
  EXPECT_EQ(Count("showing achievement 40"), 1);
  EXPECT_EQ(Count("showing achievement 60"), 1);
  EXPECT_LT(State("game.log").find("showing achievement 40"), State("game.log").find("showing achievement 60"));

  // The list: the unlocked header, the two unlocked rows, the locked header, the other four.
  const auto lists = Objects("list.json", "listContent");
  ASSERT_EQ(lists.size(), 1u);
  std::vector<std::string> order;
  for (const auto& child : lists[0]["children"])
    if (child.value("activeSelf", false) && child.value("name", "") != "UI_Achievement_Separator(Clone)")
      order.push_back(child.value("name", ""));
  const std::vector<std::string> expected = {"UnlockedHeader", "UI_Achievement_Row(Clone)",
                                             "UI_Achievement_Row(Clone)", "LockedHeader",
                                             "UI_Achievement_Row(Clone)", "UI_Achievement_Row(Clone)",
                                             "UI_Achievement_Row(Clone)", "UI_Achievement_Row(Clone)"};
  EXPECT_EQ(order, expected);
}

TEST_F(AchievementListRun, DesktopStoresUnlocksWithoutToastAndHidesTheButton) {
  PrepareTwoUnlocks();
  ASSERT_EQ(Play(DumpAt(120, "hub.json") + "130 quit\n", 200), "0\n");
  const auto unlocks = Dump("achievement")["unlockTimes"];
  EXPECT_TRUE(unlocks.contains("40") && unlocks.contains("60")) << unlocks;
  EXPECT_TRUE(Objects("hub.json", "toastRoot").empty());
  EXPECT_EQ(Count("showing achievement"), 0);
  const auto buttons = Objects("hub.json", "UI_Achievement_Button");
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_FALSE(buttons[0].value("activeSelf", true));
}

}  // namespace
