/*
 * Builds the pages of a tutorial group, steps through them and records the group as completed.
 * InitData fills list_Page, and RefreshUI derives what is shown from currentPageIndex and the page
 * count, so a step only changes the index and refreshes. Keys and gamepad go through the same
 * buttons as the pointer: OnUpdate invokes them, and their click actions call MovePage or Proceed.
 * OnStart takes the input from the active owner and OnClose hands it back.
 */
#include "game/Tutorial/UI_Tutorial_Frame.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/math/Quaternion.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Tutorial/TutorialRows.h"

namespace {
void SetShown(engine::GameObject* g, bool shown) {
  if (g && engine::ActiveSelf(*g) != shown) engine::SetActive(*g, shown);
}
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get(); t && t->text() != text) t->SetText(text);
}
}  // namespace

void UI_Tutorial_Frame::InitData(std::int32_t tutorialGroupId) {
  groupId = tutorialGroupId;
  for (const auto& page : list_Page)
    if (page) engine::Destroy(page.Get());
  list_Page.clear();
  std::vector<DataTable_Tutorial> rows = TutorialRows::Group(tutorialGroupId);
  // Stable, so rows with the same page number keep their table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const DataTable_Tutorial& a, const DataTable_Tutorial& b) { return a.page < b.page; });
  engine::Transform* parent = rect_Content.Get();
  for (const DataTable_Tutorial& row : rows) {
    if (!row.templates || row.templates->find_first_not_of(' ') == std::string::npos) continue;
    // A page whose template is missing is left out (the loader logs it once).
    const engine::Ref<engine::GameObject> prototype = ResourceLoader::instance()->LoadTemplate(*row.templates);
    engine::GameObject* page = prototype ? engine::Instantiate(prototype, parent) : nullptr;
    if (!page) continue;
    // The page is placed at the parent's origin, whatever position, scale and rotation its
    // template carries.
    engine::TransformOf(*page).SetLocalPosition(engine::Vector3(0, 0, 0));
    engine::TransformOf(*page).SetLocalScale(engine::Vector3(1, 1, 1));
    engine::TransformOf(*page).SetLocalRotation(engine::Quaternion::identity);
    list_Page.emplace_back(page);
  }
  currentPageIndex = 0;
  RefreshUI();
}

void UI_Tutorial_Frame::RefreshUI() {
  const int count = PageCount();
  for (int i = 0; i < count; ++i) SetShown(list_Page[static_cast<std::size_t>(i)].Get(), i == currentPageIndex);
  // With three pages at index 0, last is 2: only the right arrow shows and the counter reads 01
  // and 03. Without pages last is -1, so both arrows are hidden and the counter reads 00 and 00.
  const int last = count - 1;
  if (auto* left = btn_Direction_Left.Get()) SetShown(&left->gameObject(), currentPageIndex > 0);
  if (auto* right = btn_Direction_Right.Get()) SetShown(&right->gameObject(), currentPageIndex < last);
  SetLabel(t_page_current, fmt::format("{:02}", count == 0 ? 0 : currentPageIndex + 1));
  SetLabel(t_page_max, fmt::format("{:02}", count));
  // Without pages there is nothing to page through: the proceed button shows at once.
  if (currentPageIndex >= last) isLastPageView = true;
  if (auto* proceed = btn_Proceed.Get()) SetShown(&proceed->gameObject(), isLastPageView);
}

void UI_Tutorial_Frame::MovePage(int step) {
  // Kept at 0 or above because std::clamp needs an upper bound that is not below the lower one;
  // without pages the index stays 0.
  const int last = std::max(PageCount() - 1, 0);
  currentPageIndex = std::clamp(currentPageIndex + step, 0, last);
  RefreshUI();
}

void UI_Tutorial_Frame::Proceed() {
  // A second click while the frame is closing is ignored, so completion is recorded once.
  if (!isLastPageView || isClosing()) return;
  SaveDataManager::instance().SetTutorialData(groupId);
  PopupClose(PopupCloseCode::Proceed);
}

void UI_Tutorial_Frame::OnStart() {
  engine::Ref<UI_Tutorial_Frame> self(this);
  if (auto* left = btn_Direction_Left.Get())
    left->SetClickAction([self] {
      if (self) self->MovePage(-1);
    });
  if (auto* right = btn_Direction_Right.Get())
    right->SetClickAction([self] {
      if (self) self->MovePage(+1);
    });
  if (auto* proceed = btn_Proceed.Get())
    proceed->SetClickAction([self] {
      if (self) self->Proceed();
    });
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    // Read before this frame registers below, so that the owner remembered is the one from before
    // it opened.
    engine::Component* owner = input->GetCurrentActiveScript();
    if (owner && owner != this) {
      currentActiveScript = owner;
      input->SetInputScriptActive(owner, false);
    }
  }
  inputRegistration.Register(*this, {submitAction, navigateAction});
}

void UI_Tutorial_Frame::OnUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  const Enum_InputType type = input->CurrentInputType();
  if (type != Enum_InputType::Gamepad && type != Enum_InputType::Keyboard) return;
  // Confirm before the last page has been seen does nothing here and falls through to navigation.
  if (submitAction && submitAction->WasPressedThisFrame() && isLastPageView) {
    if (auto* proceed = btn_Proceed.Get()) proceed->InvokeClickButton();
    return;
  }
  if (navigateAction && navigateAction->WasPressedThisFrame()) {
    const float x = navigateAction->ReadVector2().x;
    // An x of 0.05 or a purely vertical press turns no page. The arrow must also be visible, so
    // nothing is invoked past the first or last page.
    if (x < -kNavigateThreshold) {
      if (auto* left = btn_Direction_Left.Get(); left && engine::ActiveInHierarchy(left->gameObject()))
        left->InvokeClickButton();
    } else if (x > kNavigateThreshold) {
      if (auto* right = btn_Direction_Right.Get(); right && engine::ActiveInHierarchy(right->gameObject()))
        right->InvokeClickButton();
    }
  }
}

void UI_Tutorial_Frame::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    if (engine::Component* owner = currentActiveScript.Get()) input->SetInputScriptActive(owner, true);
    input->SetInputScriptActive(this, false);
  }
  // Released last, since the call above still addresses this frame as an input owner.
  inputRegistration.Release();
}
