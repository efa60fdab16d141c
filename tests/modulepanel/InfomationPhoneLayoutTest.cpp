// The module information popup on the simulated phone: taller action rows with larger text,
// and the padding shift that keeps the card inside the safe area less the margin.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/UI/Mobile/MobileFitUtility.h"
#include "game/UI/ModulePanel/UI_Module_Infomation.h"
#include "tests/mobileui/PhoneFixture.h"

namespace {

using namespace mobileui;

constexpr const char* kButtons[] = {"btn_BreakLock", "btn_Equip", "btn_Upgrade"};

// The phone canvas is 1600 x 720 units at 1.5 px a unit; its safe area leaves out 64 units on
// the left and right and 26.67 at the bottom.
struct InfoPopupPhoneTest : PhoneFixture {
  GameObject* holder = nullptr;
  GameObject* card = nullptr;
  GameObject* header = nullptr;

  InfoPopupPhoneTest() { UI_Module_Infomation::ResetStatics(); }

  // The template's shape: a column holding a card; the card a header and three rows, each
  // wrapping one button with a caption. `holder` is the popup's parent (its description pivot).
  UI_Module_Infomation& Popup(Vector2 at, float headerHeight = 268, bool column = true) {
    holder = &engine::CreateUIObject("Pivot", &engine::TransformOf(*canvasObject));
    engine::RectTransformOf(*holder)->SetAnchoredPosition(at);
    GameObject& root = engine::CreateUIObject("Info", &engine::TransformOf(*holder));
    engine::SetActive(root, false);
    engine::RectTransformOf(root)->SetSizeDelta(Vector2(340, 404));
    engine::RectTransformOf(root)->SetPivot(Vector2(1, 0.5f));
    if (column) engine::AddComponentTo<VerticalLayoutGroup>(root).SetChildForceExpandHeight(false);
    auto& info = engine::AddComponentTo<UI_Module_Infomation>(root);
    info.mobileScreenMargin = 20;
    card = &Box("Card", Vector2(0, 0), Vector2(340, 404), &engine::TransformOf(root));
    auto& rows = engine::AddComponentTo<VerticalLayoutGroup>(*card);
    rows.SetPadding({20, 20, 0, 10});
    rows.SetSpacing(6);
    rows.SetChildForceExpandHeight(false);
    header = &engine::CreateUIObject("Header", &engine::TransformOf(*card));
    engine::AddComponentTo<LayoutElement>(*header).SetPreferredHeight(headerHeight);
    engine::Ref<Button_ModuleSlot>* slots[] = {&info.btn_BreakLock, &info.btn_Equip, &info.btn_Upgrade};
    for (int i = 0; i < 3; ++i) {
      GameObject& row =
          engine::CreateUIObject(std::string(kButtons[i]) + "_Row", &engine::TransformOf(*card));
      auto& element = engine::AddComponentTo<LayoutElement>(row);
      element.SetMinHeight(36);
      element.SetPreferredHeight(36);
      GameObject& face = Box(kButtons[i], Vector2(0, 0), Vector2(300, 36), &engine::TransformOf(row));
      GameObject& caption = engine::CreateUIObject("Caption", &engine::TransformOf(face));
      engine::AddComponentTo<Text>(caption).SetFontSize(16);
      engine::SetActive(caption, i != 1);  // hidden texts are sized too
      *slots[i] = &engine::AddComponentTo<Button_ModuleSlot>(face);
    }
    return info;
  }
  void Open(UI_Module_Infomation& info) {
    engine::SetActive(info.gameObject(), true);
    Canvas::ForceUpdateCanvases();
  }
  static RectOffset PaddingOf(UI_Module_Infomation& info) {
    return engine::FindComponent<VerticalLayoutGroup>(info.gameObject())->padding();
  }
  ContentBounds CardBounds() const {
    return MobileFitUtility::MeasureRect(*engine::RectTransformOf(*card),
                                         engine::TransformOf(*canvasObject).worldToLocalMatrix());
  }
  static Rect Area() { return Rect::MinMaxRect(-716, -313.333f, 716, 340); }  // safe area less 20
};

TEST_F(InfoPopupPhoneTest, ShiftTakesTheLeftAndTopEdgesWhenTheContentIsTooLarge) {
  const Rect area = Rect::MinMaxRect(0, 0, 100, 50);
  const struct {
    Rect bounds;
    Vector2 shift;
  } cases[] = {
      {Rect::MinMaxRect(10, 10, 90, 40), {0, 0}},        // inside
      {Rect::MinMaxRect(40, 10, 130, 40), {-30, 0}},     // out on the right
      {Rect::MinMaxRect(-20, 10, 60, 40), {20, 0}},      // out on the left
      {Rect::MinMaxRect(-20, 10, 130, 40), {20, 0}},     // wider: the left edge wins
      {Rect::MinMaxRect(10, -15, 90, 30), {0, 15}},      // out at the bottom
      {Rect::MinMaxRect(10, 20, 90, 70), {0, -20}},      // out at the top
      {Rect::MinMaxRect(10, -30, 90, 70), {0, -20}},     // taller: the top edge wins
      {Rect::MinMaxRect(120, -40, 180, -20), {-80, 40}}, // out on two sides at once
  };
  for (const auto& c : cases) {
    const Vector2 s = UI_Module_Infomation::ScreenShift(c.bounds, area);
    EXPECT_FLOAT_EQ(s.x, c.shift.x) << c.bounds.xMin() << "," << c.bounds.yMin();
    EXPECT_FLOAT_EQ(s.y, c.shift.y) << c.bounds.xMin() << "," << c.bounds.yMin();
  }
  // The margin applies only when the area is wider and taller than twice the margin.
  const Rect shrunk = UI_Module_Infomation::ShrinkByMargin(area, 20);
  EXPECT_FLOAT_EQ(shrunk.xMin(), 20);
  EXPECT_FLOAT_EQ(shrunk.height, 10);
  EXPECT_FLOAT_EQ(UI_Module_Infomation::ShrinkByMargin(area, 25).height, 50);
  // Padding steps round away from zero after forgiving a thousandth.
  const std::pair<float, int> steps[] = {{2.3f, 3}, {-2.3f, -3}, {2.0005f, 2}, {-2.0005f, -2}, {0.0005f, 0}};
  for (const auto& [v, step] : steps) EXPECT_EQ(UI_Module_Infomation::PaddingStep(v), step) << v;
}

TEST_F(InfoPopupPhoneTest, TallerRowsGrowThePopupAndThePaddingLiftsItIntoTheSafeArea) {
  UI_Module_Infomation& info = Popup(Vector2(0, -250));
  Open(info);
  for (const char* name : kButtons) {
    const auto* row = engine::TransformOf(*card).Find(std::string(name) + "_Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(engine::FindComponent<LayoutElement>(row->gameObject())->preferredHeight(), 58) << name;
    EXPECT_EQ(engine::FindComponent<LayoutElement>(row->gameObject())->minHeight(), 58) << name;
    for (Text* t : engine::FindComponentsInChildren<Text>(row->gameObject(), true))
      EXPECT_EQ(t->fontSize(), 26) << name;
  }
  EXPECT_EQ(engine::FindComponent<VerticalLayoutGroup>(*card)->spacing(), 10);

  info.FitIntoScreenOnMobile();
  // 268 + 3 x 58 + 3 x 10 + 10: the popup grows about its middle to -491..-9 and must rise
  // 177.67 units to clear the bottom, in whole padding steps.
  EXPECT_FLOAT_EQ(engine::RectTransformOf(info.gameObject())->rect().height, 482);
  const RectOffset padding = PaddingOf(info);
  EXPECT_EQ(padding.left, 0);
  EXPECT_EQ(padding.right, 0);
  EXPECT_EQ(padding.top, -178);
  EXPECT_EQ(padding.bottom, 178);
  const ContentBounds b = CardBounds();
  EXPECT_GE(b.yMin, Area().yMin());
  EXPECT_LE(b.yMax, Area().yMax());

  // The pivot moving up by 100 refits from the remembered padding at the next frame.
  engine::RectTransformOf(*holder)->SetAnchoredPosition(Vector2(0, -150));
  Step();
  EXPECT_EQ(PaddingOf(info).top, -78);
  EXPECT_EQ(PaddingOf(info).bottom, 78);
  // Placed well inside, the padding returns to the remembered one.
  engine::RectTransformOf(*holder)->SetAnchoredPosition(Vector2(0, 0));
  Step();
  EXPECT_EQ(PaddingOf(info).top, 0);
  EXPECT_EQ(PaddingOf(info).bottom, 0);
}

TEST_F(InfoPopupPhoneTest, ShowingTheRowsAgainRefitsThePopup) {
  UI_Module_Infomation& info = Popup(Vector2(720, 0));
  Open(info);
  info.SetButtonRowsActive(false);
  // Pivot at the right edge, 720: the card sticks out 4 units past 716.
  EXPECT_EQ(PaddingOf(info).left, -4);
  EXPECT_EQ(PaddingOf(info).right, 4);
  const float hidden = info.fittedPreferredHeight;
  info.SetButtonRowsActive(true);
  EXPECT_FLOAT_EQ(info.fittedPreferredHeight, hidden + 3 * 58 + 3 * 10);
  EXPECT_EQ(PaddingOf(info).left, -4);
}

TEST_F(InfoPopupPhoneTest, APopupTallerThanTheScreenKeepsItsTopInsideAndWarnsOnce) {
  UI_Module_Infomation& info = Popup(Vector2(0, 0), 900);
  Open(info);
  info.FitIntoScreenOnMobile();
  EXPECT_NEAR(CardBounds().yMax, Area().yMax(), 1);
  info.FitIntoScreenOnMobile();
  EXPECT_EQ(log.Count("[UI_Module_Infomation] 모바일 화면 맞춤: "), 1);
}

TEST_F(InfoPopupPhoneTest, MissingPiecesWarnOnceAndLeaveTheRestAlone) {
  // The equip button is missing and the upgrade button shares its parent with a badge: only
  // the first problem is logged, the break-lock row is still sized.
  UI_Module_Infomation& info = Popup(Vector2(0, 0));
  info.btn_Equip = nullptr;
  engine::CreateUIObject("Badge", engine::TransformOf(*card).Find("btn_Upgrade_Row"));
  Open(info);
  EXPECT_EQ(log.Count("[UI_Module_Infomation] 모바일 버튼 크기: btn_Equip가 비어 있어"), 1);
  EXPECT_EQ(log.Count("모바일 버튼 크기"), 1);
  EXPECT_EQ(
      engine::FindComponent<LayoutElement>(engine::TransformOf(*card).Find("btn_BreakLock_Row")->gameObject())
          ->preferredHeight(),
      58);
  EXPECT_EQ(
      engine::FindComponent<LayoutElement>(engine::TransformOf(*card).Find("btn_Upgrade_Row")->gameObject())
          ->preferredHeight(),
      36);

  // A popup without a column of its own cannot be fitted: one warning naming it, no change.
  UI_Module_Infomation& bare = Popup(Vector2(0, -300), 268, /*column=*/false);
  Open(bare);
  bare.FitIntoScreenOnMobile();
  bare.FitIntoScreenOnMobile();
  EXPECT_EQ(log.Count("[UI_Module_Infomation] 모바일 화면 맞춤: 'Info'"), 1);
  EXPECT_FALSE(bare.isScreenFitted);
}

TEST_F(InfoPopupPhoneTest, OnADesktopNothingChanges) {
  Platform::SimulateDesktop();
  UI_Module_Infomation& info = Popup(Vector2(0, -300));
  Open(info);
  info.FitIntoScreenOnMobile();
  EXPECT_EQ(
      engine::FindComponent<LayoutElement>(engine::TransformOf(*card).Find("btn_Equip_Row")->gameObject())
          ->preferredHeight(),
      36);
  EXPECT_EQ(engine::FindComponent<VerticalLayoutGroup>(*card)->spacing(), 6);
  EXPECT_EQ(PaddingOf(info).top, 0);
  EXPECT_FALSE(info.isScreenFitted);
}

}  // namespace
