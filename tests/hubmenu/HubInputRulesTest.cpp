// The small input rules of the hub's screens: menu wrap, status scroll speeds, gamepad map
// scroll and the status row texts.
#include <gtest/gtest.h>

#include "game/Scene/NodeScene.h"
#include "game/UI/HubMenu/MenuNavigation.h"
#include "game/UI/HubMenu/UI_Status.h"

namespace {

TEST(MenuNavigation, WrapsBothWaysAndStartsFromTheEnds) {
  EXPECT_EQ(MenuNavigation::Step(-1, 3, true), 0);   // first down: exit
  EXPECT_EQ(MenuNavigation::Step(-1, 3, false), 2);  // first up: resume
  EXPECT_EQ(MenuNavigation::Step(2, 3, true), 0);    // down on resume wraps to exit
  EXPECT_EQ(MenuNavigation::Step(0, 3, false), 2);
  EXPECT_EQ(MenuNavigation::Step(1, 3, true), 2);
  EXPECT_EQ(MenuNavigation::Step(-1, 0, true), -1);
}

TEST(StatusPopup, ScrollsByKeysAndSticks) {
  // One second of a held key scrolls 0.4 of the list whatever the key's value.
  float keys = 0;
  for (int i = 0; i < 60; ++i) keys += UI_Status::ScrollStep(1.0f, true, 1.0f / 60);
  EXPECT_NEAR(keys, 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(UI_Status::ScrollStep(-0.3f, true, 1), -0.4f);
  // A stick scrolls by its deflection, with a dead zone.
  EXPECT_FLOAT_EQ(UI_Status::ScrollStep(-0.8f, false, 1), -0.4f);
  EXPECT_FLOAT_EQ(UI_Status::ScrollStep(0.05f, false, 1), 0.0f);
}

TEST(StatusPopup, PrintsPercentAndPlainValues) {
  EXPECT_EQ(UI_Status_Content_DisplayStat::ValueText(0.125, true), "12.5%");
  EXPECT_EQ(UI_Status_Content_DisplayStat::ValueText(0.15, true), "15%");
  EXPECT_EQ(UI_Status_Content_DisplayStat::ValueText(1234.5, false), "1,234.5");
  EXPECT_EQ(UI_Status_Content_DisplayStat::ValueText(2, false), "2");
}

TEST(NodeSceneScroll, StopsAtTheEdgesAndIgnoresTheDeadZone) {
  EXPECT_FLOAT_EQ(NodeScene::ScrollAxis(990, 1000, 0.9f, 50), 1000);  // already near the top
  EXPECT_FLOAT_EQ(NodeScene::ScrollAxis(20, 1000, -0.9f, 50), 0);
  EXPECT_FLOAT_EQ(NodeScene::ScrollAxis(500, 1000, 0.05f, 50), 500);
  EXPECT_FLOAT_EQ(NodeScene::ScrollAxis(500, 1000, -0.5f, 50), 450);
}

}  // namespace

namespace {

TEST(NodeSceneTutorials, QueuesDueGroupsInIdOrder) {
  // 20 names no node, 10 a hidden cell, 30 an active one, 40 is done.
  const std::vector<NodeScene::TutorialGroup> groups{
      {30, 3010, false}, {20, 0, false}, {10, 2000, false}, {40, 0, true}};
  const auto active = [](std::int32_t node) { return node == 3010; };
  EXPECT_EQ(NodeScene::TutorialsToEnqueue(groups, active), (std::vector<std::int32_t>{20, 30}));
  EXPECT_EQ(NodeScene::TutorialsToEnqueue(groups, nullptr), (std::vector<std::int32_t>{20}));
}

}  // namespace
