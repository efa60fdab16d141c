// A popup's input registration: the popup becomes an input owner with its actions, a close
// releases it, and a popup destroyed without a close, or after its manager, leaves cleanly.
#include <algorithm>

#include "PopupFixture.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

namespace popuptest {
namespace {

// Follows a popup's input actions from OnStart, where they are registered, to OnClose, where they
// are released. The tests watch the input manager's owner list to see the popup come and go. One
// test closes the popup through PopupClose; the others destroy objects, so that the release has to
// work without that call.
class InputPopup : public PopupBaseBehaviour {
 public:
  engine::Ref<engine::InputAction> submit;
  bool registered() const { return inputRegistration.IsRegistered(); }
  void OnClose(int /*code*/) override { inputRegistration.Release(); }

 protected:
  void OnInitUIElement() override {}
  void OnStart() override { inputRegistration.Register(*this, {submit, nullptr}); }
  void OnUpdate(float) override {}
};

struct PopupInputTest : PopupFixture {
  // Fetched after the base fixture has built its engine, since a base class is constructed before
  // the members of the derived one.
  HalcyInputManager* input = HalcyInputManager::instance();
  InputAction submit{"Submit"};

  InputPopup& Open() {
    auto& p = engine::AddComponentTo<InputPopup>(Box("P", 640, 360, 400, 300));
    // Must be set before the Step, because OnStart hands the action to the registration during
    // that frame.
    p.submit = &submit;
    Step();
    return p;
  }
  bool Owns(const InputPopup& p) const {
    // Owners are compared by identity. The const_cast is needed only because Ref takes a non-const
    // pointer; the popup is not changed.
    const engine::Ref<engine::Component> key(const_cast<InputPopup*>(&p));
    return std::any_of(input->registered().begin(), input->registered().end(),
                       [&](const auto& e) { return e.script == key; });
  }
};

TEST_F(PopupInputTest, RegisteringEnablesTheActionsAndActivatesAndACloseReleases) {
  InputPopup& p = Open();
  ASSERT_TRUE(Owns(p));
  EXPECT_TRUE(submit.enabled());
  ASSERT_EQ(1u, input->registered().size());
  EXPECT_EQ(1u, input->registered()[0].inputActionReferences.size());  // the null action skipped
  // Registering enables the actions, but the popup is asked for as the active script only after
  // the manager has had its delay frames.
  engine.RunFrames(HalcyInputManager::kActivationDelayFrames);
  EXPECT_TRUE(input->IsInputScriptActive(&p));

  // This popup is a placed one, so the release happens inside the call and no Step is needed
  // before the checks.
  p.PopupClose(0);
  EXPECT_FALSE(Owns(p));
  EXPECT_FALSE(p.registered());
}

TEST_F(PopupInputTest, APopupDestroyedWithoutACloseLeavesTheOwners) {
  InputPopup& p = Open();
  // Taken while the popup is alive. After the Step `p` refers to a destroyed object, so the check
  // compares this key instead of calling Owns(p).
  const engine::Ref<engine::Component> key(&p);
  Destroy(&p.gameObject());
  Step();
  EXPECT_TRUE(std::none_of(input->registered().begin(), input->registered().end(),
                           [&](const auto& e) { return e.script == key; }));
}

TEST_F(PopupInputTest, APopupOutlivingItsManagerIsDestroyedQuietly) {
  InputPopup& p = Open();
  // The manager goes a full frame before the popup, so the popup's teardown runs when there is no
  // manager to unregister from. Reaching the end is the result.
  Destroy(&input->gameObject());
  Step();
  Destroy(&p.gameObject());
  Step();
  SUCCEED();
}

}  // namespace
}  // namespace popuptest
