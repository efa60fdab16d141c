// The tutorial queue: one entry per group, one tutorial at a time in queue order, all input
// held from the enqueue until the tutorial is on screen, completion recorded by the frame
// or one second after a map-focus move, and a tutorial that cannot open giving the input back.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "game/UI/Options/UI_Options.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

struct TutorialQueueTest : TutorialFixture {
  TutorialCheckManager& queue = *TutorialCheckManager::instance();
};

TEST_F(TutorialQueueTest, ShowsQueuedGroupsOnceEachInQueueOrderHoldingInputUntilShown) {
  TutorialRows::SetForTest(std::vector{Row(10, 1, 1, kPage1), Row(30, 1, 1, kPage2)});
  queue.EnqueueTutorial(30);
  queue.EnqueueTutorial(30);  // two cells of one group in one frame
  queue.EnqueueTutorial(10);
  EXPECT_EQ(queue.tutorialQueue, (std::deque<std::int32_t>{30, 10}));
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(events->enabled());  // pointer events are held too

  FramesUntil([] { return OpenFrame() != nullptr; });
  ASSERT_NE(OpenFrame(), nullptr);
  EXPECT_EQ(OpenFrame()->groupId, 30);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(events->enabled());

  Frames(120);  // 10 waits while 30 is open
  EXPECT_EQ(OpenFrame()->groupId, 30);
  EXPECT_EQ(queue.tutorialQueue, (std::deque<std::int32_t>{10}));
  // The scene's own check and the cells ask again while 30 is on screen: 30 is not queued a
  // second time and the open popup keeps the input.
  queue.EnqueueTutorial(30);
  queue.EnqueueTutorial(60);
  EXPECT_EQ(queue.tutorialQueue, (std::deque<std::int32_t>{10, 60}));
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(events->enabled());

  OpenFrame()->Proceed();
  Frames(2);
  EXPECT_TRUE(Completed(30));
  EXPECT_EQ(queue.currentTutorialGroupId, -1);
  FramesUntil([] { return OpenFrame() != nullptr; });
  ASSERT_NE(OpenFrame(), nullptr);
  EXPECT_EQ(OpenFrame()->groupId, 10);
}

TEST_F(TutorialQueueTest, APopupOpensAfterItsOpenDelayAndInputIsHeldUntilThen) {
  TutorialRows::SetForTest(std::vector{Row(20, 1, 1, kPage1, 0.5f)});
  queue.EnqueueTutorial(20);
  const int polled = FramesUntil([&] { return queue.currentTutorialGroupId == 20; });
  EXPECT_LE(polled, 7);  // the poll after an enqueue counts 0.1 s in fixed steps
  const int opened = FramesUntil([] { return OpenFrame() != nullptr; });
  EXPECT_NEAR(opened, 30, 2);  // 0.5 s at 60 frames a second
  EXPECT_FALSE(Blocked());
}

TEST_F(TutorialQueueTest, AMapFocusTutorialKeepsInputHeldAndIsRecordedASecondAfterTheMove) {
  TutorialRows::SetForTest(std::vector{Row(40, 1, 1, nullptr)});
  queue.EnqueueTutorial(40);
  // Poll (0.1 s), move delay 0.3 s, no map to settle, then the one second hold.
  Frames(60);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(Completed(40));
  FramesUntil([] { return Completed(40); }, 120);
  EXPECT_TRUE(Completed(40));
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(OpenFrame(), nullptr);
  EXPECT_EQ(queue.currentTutorialGroupId, -1);
}

TEST_F(TutorialQueueTest, AGroupCompletedBeforeItsTurnIsSkippedAndInputReturns) {
  TutorialRows::SetForTest(std::vector{Row(10, 1, 1, kPage1)});
  queue.EnqueueTutorial(10);
  SaveDataManager::instance().SetTutorialData(10);
  Frames(120);
  EXPECT_EQ(OpenFrame(), nullptr);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(queue.tutorialQueue.empty());
}

TEST_F(TutorialQueueTest, AFrameThatCannotOpenGivesInputBackAndLeavesTheTutorialToDo) {
  TutorialRows::SetForTest(std::vector{Row(10, 1, 1, kPage1), Row(30, 1, 1, kPage2)});
  queue.frameAddress = "Assets/Content/Prefabs/UI/NoSuchFrame";
  queue.EnqueueTutorial(10);
  Frames(120);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(events->enabled());
  EXPECT_FALSE(Completed(10));
  EXPECT_EQ(queue.currentTutorialGroupId, -1);
  // The cells ask again on every refresh: the failed group is not retried this launch, while
  // the queue still serves the others.
  queue.EnqueueTutorial(10);
  EXPECT_TRUE(queue.tutorialQueue.empty());
  EXPECT_FALSE(Blocked());
  queue.frameAddress = Addresses::kTutorialFrame;
  queue.EnqueueTutorial(30);
  FramesUntil([] { return OpenFrame() != nullptr; });
  ASSERT_NE(OpenFrame(), nullptr);
  EXPECT_EQ(OpenFrame()->groupId, 30);
}

TEST_F(TutorialQueueTest, CellsAreKnownByHandleUntilTheirSceneGoesOrASaveResetForgetsThem) {
  engine::GameObject& shown = engine::CreateUIObject("Node_2000");
  engine::GameObject& hidden = engine::CreateUIObject("Node_2040");
  engine::GameObject& gone = engine::CreateUIObject("Node_3000");
  // The cells reach the queue through their hook, as they do when they set themselves up.
  ASSERT_TRUE(UI_Node_Slot_Default::RegisterTutorialNode());
  UI_Node_Slot_Default::RegisterTutorialNode()(2000, shown);
  UI_Node_Slot_Default::RegisterTutorialNode()(2040, hidden);
  queue.CheckNodeActivate(3000, gone);
  engine::SetActive(hidden, false);
  engine::Destroy(&gone);
  Frames(1);
  EXPECT_TRUE(queue.IsNodeActivate(2000));
  EXPECT_FALSE(queue.IsNodeActivate(2040));
  EXPECT_FALSE(queue.IsNodeActivate(3000));  // destroyed: no dangling pointer, just none
  EXPECT_FALSE(queue.IsNodeActivate(9999));
  ASSERT_TRUE(UI_Options::ResetTutorialData());
  UI_Options::ResetTutorialData()();
  EXPECT_FALSE(queue.IsNodeActivate(2000));
}

}  // namespace
