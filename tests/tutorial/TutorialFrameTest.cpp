// The tutorial frame: one page per row with a page template, in page order; arrows and the
// counter follow the page; the proceed button shows once the last page has been seen and
// records the tutorial; keys and the gamepad page and proceed, and input goes back to the
// opener when it closes.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

struct Opener : engine::Behaviour {};

struct TutorialFrameTest : TutorialFixture {
  UI_Tutorial_Frame& Open(std::int32_t group) {
    UI_Tutorial_Frame* frame = PopupManager::instance()->InstantiatePopup<UI_Tutorial_Frame>(Addresses::kTutorialFrame);
    EXPECT_NE(frame, nullptr);
    frame->InitData(group);
    return *frame;
  }
  static bool Shown(const engine::Ref<UI_Button_Direction>& b) {
    return b && engine::ActiveSelf(b->gameObject());
  }
  static bool ProceedShown(const UI_Tutorial_Frame& f) {
    return engine::ActiveSelf(f.btn_Proceed->gameObject());
  }
  static std::string Counter(const UI_Tutorial_Frame& f) {
    return f.t_page_current->text() + "/" + f.t_page_max->text();
  }
};

TEST_F(TutorialFrameTest, PagesArrowsCounterAndProceed) {
  struct Case {
    const char* name;
    std::vector<DataTable_Tutorial> rows;
    int pages;
    std::string counter;
    bool right, proceed;
  };
  const std::vector<Case> cases = {
      {"one page", {Row(1, 1, 1, kPage1)}, 1, "01/01", false, true},
      // Rows are ordered by page, not by table order; a blank template adds no page.
      {"three pages", {Row(1, 3, 3, kPage3), Row(1, 1, 1, kPage1), Row(1, 4, 2, "  "), Row(1, 2, 2, kPage2)},
       3, "01/03", true, false},
      // A page template that is missing is left out, and with no page left the tutorial can
      // still be finished.
      {"no page", {Row(1, 1, 1, "Assets/Content/Prefabs/UI/Tutorial/Missing")}, 0, "00/00", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TutorialRows::SetForTest(c.rows);
    UI_Tutorial_Frame& frame = Open(1);
    EXPECT_EQ(frame.PageCount(), c.pages);
    EXPECT_EQ(Counter(frame), c.counter);
    EXPECT_FALSE(Shown(frame.btn_Direction_Left));
    EXPECT_EQ(Shown(frame.btn_Direction_Right), c.right);
    EXPECT_EQ(ProceedShown(frame), c.proceed);
    if (c.pages > 0) {
      EXPECT_TRUE(engine::ActiveSelf(*frame.list_Page.front()));
      EXPECT_EQ(engine::NameOf(*frame.list_Page.front()).rfind("Tutorial_module_01", 0), 0u);
    }
    engine::Destroy(&frame.gameObject());
    Frames(1);
  }
}

TEST_F(TutorialFrameTest, TheProceedButtonStaysOnceTheLastPageWasSeen) {
  TutorialRows::SetForTest(std::vector{Row(1, 1, 1, kPage1), Row(1, 2, 2, kPage2), Row(1, 3, 3, kPage3)});
  UI_Tutorial_Frame& frame = Open(1);
  frame.MovePage(+1);
  frame.MovePage(+1);
  frame.MovePage(+1);  // not past the last page
  EXPECT_EQ(Counter(frame), "03/03");
  EXPECT_FALSE(Shown(frame.btn_Direction_Right));
  EXPECT_TRUE(ProceedShown(frame));
  frame.MovePage(-1);
  EXPECT_EQ(Counter(frame), "02/03");
  EXPECT_TRUE(engine::ActiveSelf(*frame.list_Page[1]));
  EXPECT_FALSE(engine::ActiveSelf(*frame.list_Page[2]));
  EXPECT_TRUE(Shown(frame.btn_Direction_Left));
  EXPECT_TRUE(ProceedShown(frame));
}

TEST_F(TutorialFrameTest, GamepadAndKeysPageAndProceedOnlyAfterTheLastPage) {
  TutorialRows::SetForTest(std::vector{Row(50, 1, 1, kPage1), Row(50, 2, 2, kPage2)});
  Opener& hub = engine::AddComponentTo<Opener>(engine::CreateObject("Hub"));
  input->RegisterInputScript(&hub);
  input->SetInputScriptActive(&hub, true);
  Frames(6);
  UI_Tutorial_Frame& frame = Open(50);
  Frames(8);  // the frame's input becomes active five frames after it opened
  EXPECT_FALSE(input->IsInputScriptActive(&hub));
  ASSERT_TRUE(input->IsInputScriptActive(&frame));

  Tap("buttonSouth", true);  // before the last page: nothing
  EXPECT_FALSE(frame.isClosing());
  EXPECT_FALSE(Completed(50));
  Tap("dpad/right", true);
  EXPECT_EQ(frame.currentPageIndex, 1);
  Tap("leftArrow");
  EXPECT_EQ(frame.currentPageIndex, 0);
  Tap("rightArrow");
  Tap("enter");
  EXPECT_TRUE(Completed(50));
  Frames(8);
  EXPECT_EQ(OpenFrame(), nullptr);
  EXPECT_TRUE(input->IsInputScriptActive(&hub));
}

}  // namespace
