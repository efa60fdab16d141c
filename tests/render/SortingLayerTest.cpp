// Sorting layers: draw-order values, the always-present "Default", refused names,
// unknown names and ids, and ids that stay with their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/SortingLayer.h"

using engine::SortingLayer;

namespace {

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (const SortingLayer& l : SortingLayer::layers()) out.push_back(l.name);
  return out;
}

// The layer list is static, so the destructor clears it; otherwise one test's names would carry
// over into the next.
struct SortingLayers : ::testing::Test {
  ~SortingLayers() override { SortingLayer::SetLayers({}); }
};

TEST_F(SortingLayers, ValuesFollowTheListAndDefaultStaysWhereItIsPut) {
  SortingLayer::SetLayers({"Background", "Default", "Enemy", "UI"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Background", "Default", "Enemy", "UI"}));
  const auto layers = SortingLayer::layers();
  // A layer's value is its index in the list, and both the id and the name must lead back to it.
  for (int i = 0; i < static_cast<int>(layers.size()); ++i) {
    EXPECT_EQ(layers[i].value, i);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(layers[i].id), i);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(layers[i].name), i);
    EXPECT_EQ(SortingLayer::IDToName(layers[i].id), layers[i].name);
    EXPECT_TRUE(SortingLayer::IsValid(layers[i].id));
  }
  // Id and value are separate: "Default" keeps id 0 although its value in this list is 1.
  EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
  EXPECT_NE(SortingLayer::NameToID("Enemy"), SortingLayer::NameToID("UI"));

  // Unknown names and ids read as the neutral values.
  EXPECT_EQ(SortingLayer::NameToID("Nope"), 0);
  // "Background" also has value 0 here, so a 0 does not prove that a name is known.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0);
  EXPECT_EQ(SortingLayer::IDToName(987654), "");
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(987654), 0);
  EXPECT_FALSE(SortingLayer::IsValid(987654));
}

TEST_F(SortingLayers, MissingDefaultIsAddedFirstAndBadNamesAreRefused) {
  engine::LogCapture capture;
  // The empty name and the second "Back" are dropped, and the first "Back" keeps its place.
  SortingLayer::SetLayers({"Back", "", "Front", "Back"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Default", "Back", "Front"}));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "empty name"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "'Back' listed twice"));
  // "Default" was put in front, which moves "Back" to 1 and "Front" to 2.
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
}

TEST_F(SortingLayers, IdsStayWithTheirNamesAcrossNewLists) {
  SortingLayer::SetLayers({"A", "B"});
  const int a = SortingLayer::NameToID("A");
  const int b = SortingLayer::NameToID("B");
  SortingLayer::SetLayers({"B", "Default"});
  // "A" is no longer listed, so its id stops being valid even though it stays reserved for that
  // name.
  EXPECT_FALSE(SortingLayer::IsValid(a));
  EXPECT_EQ(SortingLayer::NameToID("B"), b);
  // "B" moved from value 2, behind the added "Default" and "A", to value 0, while its id stayed
  // the same.
  EXPECT_EQ(SortingLayer::GetLayerValueFromID(b), 0);
  SortingLayer::SetLayers({"C", "A"});
  // A name that returns after being absent gets its earlier id back, so an id kept from before
  // still means the same layer.
  EXPECT_EQ(SortingLayer::NameToID("A"), a);
  EXPECT_NE(SortingLayer::NameToID("C"), a);
  // "B" is not in this list, yet its id is not handed to the new name "C".
  EXPECT_NE(SortingLayer::NameToID("C"), b);
}

}  // namespace
