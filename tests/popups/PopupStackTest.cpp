// The popup stack: opening, focus hand-over, the close paths of placed and instantiated
// popups with their codes and close actions, the shrink, and the dimmed background.
#include <algorithm>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"

namespace popuptest {
namespace {

// Writes its hooks as "<name>:<hook>".
class RecordingPopup : public PopupBaseBehaviour {
 public:
  // Null until a builder sets it, which happens after the component has been added; a hook that
  // runs earlier leaves no entry.
  std::vector<std::string>* log = nullptr;
  void Add(const std::string& what) {
    if (log) log->push_back(name() + ":" + what);
  }
  void OnFocus() override { Add("focus"); }
  void OnLostFocus() override { Add("lostFocus"); }
  void OnClose(int code) override { Add("close " + std::to_string(code)); }

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float) override {}
};

struct PopupStackTest : PopupFixture {
  std::vector<std::string> log;

  // Builds a popup straight on the canvas, without InstantiatePopup. The log and the close action
  // are set before the first frame, so the opening in the next Step is already recorded. The
  // action copies `name`, because the parameter is gone by the time it runs.
  RecordingPopup& Placed(const std::string& name) {
    GameObject& g = Box(name, 640, 360, 400, 300);
    auto& p = engine::AddComponentTo<RecordingPopup>(g);
    p.log = &log;
    p.SetCloseAction([this, name] { log.push_back(name + ":closeAction"); });
    return p;
  }
  static PopupManager& Manager() { return *PopupManager::instance(); }
  // Lists the stack from bottom to top, as plain pointers that a test can compare with the
  // addresses of its popups.
  static std::vector<PopupBaseBehaviour*> Stack() {
    std::vector<PopupBaseBehaviour*> out;
    for (const auto& p : Manager().ManagedPopupList) out.push_back(p.Get());
    return out;
  }
};

TEST_F(PopupStackTest, OpeningStacksAndFocusesAndClosingHandsFocusBack) {
  RecordingPopup& a = Placed("A");
  a.dict_Audio[Enum_PopupEvent::OnFocus] = MakeClip("focusA");
  Step();
  RecordingPopup& b = Placed("B");
  b.dict_Audio[Enum_PopupEvent::OnOpen] = MakeClip("openB");
  b.dict_Audio[Enum_PopupEvent::OnClose] = MakeClip("closeB");
  Step();
  EXPECT_EQ((std::vector<PopupBaseBehaviour*>{&a, &b}), Stack());
  EXPECT_TRUE(b.isFocus);
  EXPECT_FALSE(a.isFocus);
  EXPECT_EQ(&b, Manager().currentFocusPopup.Get());

  // Opening has already written focus entries and asked for clips, so both lists are emptied to
  // leave just the effects of the close.
  log.clear();
  clips.clear();
  b.PopupClose(44);
  // A placed popup leaves the stack inside the call; its close action runs once A has the focus.
  EXPECT_EQ((std::vector<std::string>{"B:close 44", "B:lostFocus", "A:focus", "B:closeAction"}), log);
  EXPECT_EQ((std::vector<PopupBaseBehaviour*>{&a}), Stack());
  EXPECT_FALSE(engine::ActiveSelf(b.gameObject()));
  EXPECT_TRUE(a.isFocus);
  // A gets the focus back before B's close clip is asked for, which puts focusA first.
  EXPECT_EQ((std::vector<std::string>{"focusA", "closeB"}), clips);

  // Enabling it again reopens it on top.
  engine::SetActive(b.gameObject(), true);
  EXPECT_EQ((std::vector<PopupBaseBehaviour*>{&a, &b}), Stack());
  EXPECT_TRUE(b.isFocus);
}

TEST_F(PopupStackTest, RefocusingAndReaddingTheTop) {
  RecordingPopup& a = Placed("A");
  RecordingPopup& b = Placed("B");
  Step();
  log.clear();
  Manager().AddManaged(a);  // moves, never duplicates
  EXPECT_EQ((std::vector<PopupBaseBehaviour*>{&b, &a}), Stack());
  Manager().SetFocus(a);
  // The log covers both calls above: moving A to the top and focusing it make one hand-over
  // between them, not two.
  EXPECT_EQ((std::vector<std::string>{"B:lostFocus", "A:focus"}), log);
  log.clear();
  Manager().SetFocus(a);  // the focused top runs lost focus, then focus
  EXPECT_EQ((std::vector<std::string>{"A:lostFocus", "A:focus"}), log);
}

TEST_F(PopupStackTest, EveryCloseCodeReachesOnCloseOnce) {
  for (int code : {0, 44, 57, 200, 265, 654, 655, 745}) {
    log.clear();
    RecordingPopup& p = Placed("P");
    Step();
    // Drops the focus entry that opening wrote during the Step.
    log.clear();
    p.PopupClose(code);
    p.PopupClose(code);  // already closed: nothing more
    // No other popup lies underneath, so there is no focus entry between lostFocus and
    // closeAction.
    EXPECT_EQ((std::vector<std::string>{"P:close " + std::to_string(code), "P:lostFocus", "P:closeAction"}),
              log)
        << code;
    Destroy(&p.gameObject());
    Step();
  }
}

TEST_F(PopupStackTest, DeactivatingTheParentRemovesWithoutOnClose) {
  GameObject& parent = engine::CreateUIObject("Panel", &engine::TransformOf(*canvasObject));
  RecordingPopup& p = Placed("P");
  // Moved under the panel before its first frame, so it opens as a child of the object that is
  // switched off later.
  p.transform().SetParent(&engine::TransformOf(parent));
  Step();
  log.clear();
  // Just the parent is switched off. The popup's own active flag stays set, which is why switching
  // the parent on again is enough to bring it back.
  engine::SetActive(parent, false);
  // PopupClose was not called, so there is no close entry and no code, yet the focus is given up
  // and the close action runs.
  EXPECT_EQ((std::vector<std::string>{"P:lostFocus", "P:closeAction"}), log);
  EXPECT_TRUE(Manager().isPopupAllClear());
  engine::SetActive(parent, true);
  EXPECT_EQ(&p, Manager().Top());
}

// A name counts as a clone when it ends in "(Clone)" with something in front. The bare "(Clone)"
// is therefore a placed popup, while "x(Clone)(Clone)" still has "x(Clone)" before its last
// suffix.
TEST_F(PopupStackTest, CloneNamesDecideInstantiatedOrPlaced) {
  const std::pair<const char*, bool> cases[] = {
      {"Popup(Clone)", true}, {"(Clone)", false}, {"Popup", false}, {"x(Clone)(Clone)", true}};
  for (const auto& [name, clone] : cases) {
    RecordingPopup& p = Placed(name);
    EXPECT_EQ(clone, p.isClone()) << name;
  }
}

struct InstantiatedPopupTest : PopupStackTest {
  // The last segment names the instance: a popup opened from this address is called
  // "Recording(Clone)".
  static constexpr const char* kAddress = "Test/Popups/Recording";
  InstantiatedPopupTest() {
    ContentRegistry::RegisterTemplate(kAddress, [](GameObject& root) {
      engine::AddRectTransform(root);
      auto& p = engine::AddComponentTo<RecordingPopup>(root);
      GameObject& inner = engine::CreateUIObject("Scaler", &engine::TransformOf(root));
      p.scaler = engine::RectTransformOf(inner);
    });
  }
  // The registry is reached through static calls and not through the engine, so the template is
  // taken out by hand.
  ~InstantiatedPopupTest() override { ContentRegistry::Clear(); }

  // The log and the close action are attached once the manager has returned the instance, so they
  // are in place before the Step in which a test lets it open.
  RecordingPopup& Open() {
    auto* p = Manager().InstantiatePopup<RecordingPopup>(kAddress);
    EXPECT_NE(nullptr, p);
    p->log = &log;
    p->SetCloseAction([this] { log.push_back("closeAction"); });
    return *p;
  }
};

TEST_F(InstantiatedPopupTest, LeavesTheStackAtTheFrameEndAndIgnoresASecondClose) {
  RecordingPopup& p = Open();
  const std::string name = p.name();
  EXPECT_TRUE(p.isClone()) << name;
  Step();
  ASSERT_EQ(&p, Manager().Top());
  log.clear();
  p.PopupClose(265);
  p.PopupClose(265);
  // OnClose runs inside the call, but losing the focus and the close action wait until the object
  // is destroyed in the next Step. A placed popup does all of this within PopupClose.
  EXPECT_EQ((std::vector<std::string>{name + ":close 265"}), log);
  EXPECT_EQ(1u, Stack().size());  // still there until the object goes
  Step();
  EXPECT_TRUE(Manager().isPopupAllClear());
  EXPECT_EQ(
      (std::vector<std::string>{"Recording(Clone):close 265", "Recording(Clone):lostFocus", "closeAction"}),
      log);
}

TEST_F(InstantiatedPopupTest, DelayedReleaseShrinksThenCloses) {
  RecordingPopup& p = Open();
  p.is_delayed_release = true;
  p.dict_Audio[Enum_PopupEvent::OnClose] = MakeClip("close");
  Step();
  log.clear();
  clips.clear();
  // Copied now, because the popup may be gone when the log is compared.
  const std::string name = p.name();
  p.PopupClose(654);
  p.PopupClose(654);
  EXPECT_EQ((std::vector<std::string>{"close"}), clips);  // the clip plays at once
  float elapsed = 0;
  // Steps 10 ms at a time until OnClose writes the first entry. The limit of one second makes a
  // shrink that never ends fail the test instead of hanging it.
  while (log.empty() && elapsed < 1) {
    Step(0.01f);
    elapsed += 0.01f;
  }
  // The tolerance accepts 0.105 to 0.145 s, which is 11 to 14 of the 10 ms steps.
  EXPECT_NEAR(0.125f, elapsed, 0.02f);
  EXPECT_EQ(name + ":close 654", log.front());
  Step();
  EXPECT_TRUE(Manager().isPopupAllClear());
  EXPECT_EQ("closeAction", log.back());
  // Two calls to PopupClose were made, one before the shrink had begun to run, and still there is
  // one close action.
  EXPECT_EQ(1, static_cast<int>(std::count(log.begin(), log.end(), "closeAction")));
}

struct DimTest : PopupStackTest {
  ZbackComponent* zback = nullptr;
  Button* button = nullptr;
  RawImage* veil = nullptr;

  // Builds the popup with its background by hand and wires the parts before the first frame, since
  // opening is what starts the dimming.
  RecordingPopup& DimmedPopup(ZBackDimOption option) {
    RecordingPopup& p = Placed("Dimmed");
    p.zDimOption = option;
    // Covers the whole screen while the popup spans x 440 to 840 and y 210 to 510, so a click at
    // (100, 100) meets the background alone.
    GameObject& back = Box("ZBack", 640, 360, 1280, 720, &p.transform());
    engine::TransformOf(back).SetSiblingIndex(0);
    veil = &engine::AddComponentTo<RawImage>(back);
    button = &engine::AddComponentTo<Button>(back);
    zback = &engine::AddComponentTo<ZbackComponent>(back);
    zback->img_black = veil;
    // Box has already added this Image, so it is looked up and not added a second time.
    zback->block = engine::FindComponent<Image>(back);
    zback->btn = button;
    p.zBackComponent = zback;
    return p;
  }
};

TEST_F(DimTest, BackgroundClickWaitsForHalfASecondOfRealTime) {
  DimmedPopup(ZBackDimOption::All);
  Time::SetTimeScale(0);  // a paused game does not hold the guard
  // The frames here add up on the unscaled clock. The first click ends at about 0.1 + 3/60 = 0.15
  // s, too early; the next wait brings it to about 0.55 s, past the guard, before the second
  // click.
  Step(0.1f);
  EXPECT_TRUE(zback->isDimmed);
  Click(100, 100);
  // The empty check comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(log.empty() || log.back() != "Dimmed:close 57");
  Step(0.4f);
  Click(100, 100);
  // The time scale is static state, so it is restored before the checks.
  Time::SetTimeScale(1);
  EXPECT_EQ("Dimmed:closeAction", log.back());
  EXPECT_EQ(1, static_cast<int>(std::count(log.begin(), log.end(), "Dimmed:close 57")));
  EXPECT_TRUE(Manager().isPopupAllClear());
}

TEST_F(DimTest, VeilOnlyOptionFadesAndTakesNoClicks) {
  DimmedPopup(ZBackDimOption::Option_BlackDim);
  Step();
  EXPECT_FALSE(button->interactable());
  // 40 steps of 0.02 s give the veil 0.8 s to fade in before its alpha is compared.
  for (int i = 0; i < 40; ++i) Step(0.02f);
  EXPECT_NEAR(0.7f, veil->color().a, 0.01f);
  Click(100, 100);
  // The click fell on the background, but its button is not interactable with this option, so the
  // popup stays on the stack.
  EXPECT_FALSE(Manager().isPopupAllClear());
}

}  // namespace
}  // namespace popuptest

namespace popuptest {
namespace {

TEST_F(PopupStackTest, APopupWithoutDimOrFirstFrameStillClosesCleanly) {
  RecordingPopup& early = Placed("Early");
  engine::SetActive(early.gameObject(), false);  // before its first frame: no removal step handed out yet
  EXPECT_EQ((std::vector<std::string>{"Early:closeAction"}), log);
  RecordingPopup& plain = Placed("Plain");
  Step();
  EXPECT_TRUE(plain.isFocus);  // no dim component: opens and focuses all the same
  EXPECT_EQ(&plain, Manager().Top());
}

TEST_F(PopupStackTest, CloseAllClosesBottomFirstWithCode200) {
  Placed("A");
  Placed("B");
  Step();
  log.clear();
  Manager().CloseAllPopup();
  // A closes while B has the focus, so A has no lostFocus entry. B gives up the focus with nothing
  // left below it, so no focus entry follows.
  EXPECT_EQ((std::vector<std::string>{"A:close 200", "A:closeAction", "B:close 200", "B:lostFocus",
                                      "B:closeAction"}),
            log);
  EXPECT_TRUE(Manager().isPopupAllClear());
}

TEST_F(PopupStackTest, AnUnknownTemplateAddressGivesNothing) {
  // No template stands behind this address. The result is a null pointer, which a caller has to
  // check before using the popup.
  EXPECT_EQ(nullptr, Manager().InstantiatePopup<RecordingPopup>("Test/Popups/Missing"));
}

}  // namespace
}  // namespace popuptest
