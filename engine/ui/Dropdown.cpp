/*
 * Keeps an option list, a chosen index and a caption in step, and builds the popup anew each time
 * it opens. Value changes go through Set, which clamps, refreshes the caption and notifies when
 * asked; ClearOptions resets the index directly. Show creates the blocker and the list, whose item
 * toggles lead back through OnItemToggled to Set and Hide. The popup's callbacks hold Refs to the
 * dropdown, and list_ being alive is what counts as open.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {

namespace {

// Anchors on the parent's opposite corners with no extra size make the rectangle match its parent
// and follow its resizing.
void Stretch(RectTransform& rt) {
  rt.SetAnchorMin(Vector2(0, 0));
  rt.SetAnchorMax(Vector2(1, 1));
  rt.SetSizeDelta(Vector2(0, 0));
  rt.SetAnchoredPosition(Vector2(0, 0));
}

}  // namespace

// The chosen index survives if it still fits; otherwise it is clamped without notifying listeners.
// Index 5 with three new options becomes 2.
void Dropdown::SetOptions(std::vector<OptionData> value) {
  options_ = std::move(value);
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::SetOptionText(int index, std::string text) {
  if (index < 0 || index >= static_cast<int>(options_.size())) return;
  options_[static_cast<std::size_t>(index)].text = std::move(text);
}

// The index stays put, but the caption may change: in an empty dropdown, index 0 now names the
// first added option.
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

// Resets the index without invoking onValueChanged.
void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

Text* Dropdown::captionText() const { return captionText_.Get(); }

void Dropdown::SetCaptionText(Text* value) {
  captionText_ = value;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText_.Get();
  if (!caption) return;
  const bool has = value_ >= 0 && value_ < static_cast<int>(options_.size());
  caption->SetText(has ? options_[static_cast<std::size_t>(value_)].text : std::string());
}

// Clamps before comparing, so with three options at index 2 a request for 7 is no change and
// listeners stay quiet. The caption is rewritten even then, since the option's text may differ
// from what is shown.
void Dropdown::Set(int value, bool notify) {
  const int count = static_cast<int>(options_.size());
  const int clamped = count == 0 ? 0 : std::clamp(value, 0, count - 1);
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  RectTransform* self = rectTransform();
  if (!self) return;
  Canvas* canvas = Canvas::NearestOf(gameObject());
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;

  // The blocker: a clear full-screen button under the list, on the root canvas.
  if (root) {
    GameObject& blocker = engine::CreateUIObject("Blocker", &root->transform());
    Stretch(*engine::RectTransformOf(blocker));
    Canvas& c = engine::AddComponentTo<Canvas>(blocker);
    c.SetOverrideSorting(true);
    // One below the list's order, so the list stays clickable above the blocker while the blocker
    // covers what sorts lower: 29999 under 30000 by default.
    c.SetSortingOrder(style_.sortingOrder - 1);
    engine::AddComponentTo<GraphicRaycaster>(blocker);
    Image& shade = engine::AddComponentTo<Image>(blocker);
    shade.SetColor(Color(0, 0, 0, 0));
    Button& close = engine::AddComponentTo<Button>(blocker);
    close.SetTransition(Transition::None);
    // The listener captures a Ref and checks it, because the blocker sits on the root canvas
    // rather than under the dropdown.
    const Ref<Dropdown> self_(this);
    close.onClick().AddListener([self_] {
      if (Dropdown* d = self_.Get()) d->Hide();
    });
    blocker_ = &blocker;
  }

  const int count = static_cast<int>(options_.size());
  const float contentHeight = style_.itemHeight * static_cast<float>(count);
  // The extra 4 units make up for the viewport being 4 shorter than the list. With default style,
  // 3 options give 108 + 4 = 112, and 10 options give min(360, 220) + 4 = 224.
  const float listHeight = std::min(contentHeight, style_.maxListHeight) + 4.0f;

  GameObject& list = engine::CreateUIObject("Dropdown List", &transform());
  RectTransform& listRt = *engine::RectTransformOf(list);
  // Bottom anchors with a top pivot hang the list from the dropdown's lower edge, 2 units down.
  listRt.SetAnchorMin(Vector2(0, 0));
  listRt.SetAnchorMax(Vector2(1, 0));
  listRt.SetPivot(Vector2(0.5f, 1.0f));
  listRt.SetSizeDelta(Vector2(0, listHeight));
  listRt.SetAnchoredPosition(Vector2(0, -2));
  // A list that would run off the bottom of the screen opens upward when there is more room
  // above, and either way shrinks to the room it has (it scrolls).
  if (root && engine::RectTransformOf(root->gameObject())) {
    const auto screen = engine::RectTransformOf(root->gameObject())->GetWorldCorners();  // lower-left first
    const auto own = self->GetWorldCorners();
    // World distances are divided by the root's scale to get canvas units, the units listHeight is
    // in; a scale that is not positive counts as 1.
    const float scale = root->transform().lossyScale().y > 0 ? root->transform().lossyScale().y : 1.0f;
    const float below = (own[0].y - screen[0].y) / scale - 2.0f;
    const float above = (screen[1].y - own[1].y) / scale - 2.0f;
    // A 224-unit list with 100 below and 180 above opens upward and shrinks to 180. With 300 above
    // it would keep its 224.
    if (listHeight > below) {
      const bool up = above > below;
      if (up) {
        listRt.SetAnchorMin(Vector2(0, 1));
        listRt.SetAnchorMax(Vector2(1, 1));
        listRt.SetPivot(Vector2(0.5f, 0.0f));
        listRt.SetAnchoredPosition(Vector2(0, 2));
      }
      const float room = up ? above : below;
      // Room for no more than one item leaves the height as it was, rather than squeezing the list
      // to a sliver.
      if (room > style_.itemHeight) listRt.SetSizeDelta(Vector2(0, std::min(listHeight, room)));
    }
  }
  Canvas& listCanvas = engine::AddComponentTo<Canvas>(list);
  listCanvas.SetOverrideSorting(true);
  listCanvas.SetSortingOrder(style_.sortingOrder);
  engine::AddComponentTo<GraphicRaycaster>(list);
  engine::AddComponentTo<Image>(list).SetColor(style_.background);
  ScrollRect& scroll = engine::AddComponentTo<ScrollRect>(list);
  scroll.SetHorizontal(false);
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);

  GameObject& viewport = engine::CreateUIObject("Viewport", &engine::TransformOf(list));
  RectTransform& viewRt = *engine::RectTransformOf(viewport);
  Stretch(viewRt);
  viewRt.SetSizeDelta(Vector2(-4, -4));
  engine::AddComponentTo<RectMask2D>(viewport);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  RectTransform& contentRt = *engine::RectTransformOf(content);
  // The content hangs from the viewport's top at its full height, so whatever exceeds the viewport
  // is reached by scrolling.
  contentRt.SetAnchorMin(Vector2(0, 1));
  contentRt.SetAnchorMax(Vector2(1, 1));
  contentRt.SetPivot(Vector2(0.5f, 1.0f));
  contentRt.SetSizeDelta(Vector2(0, contentHeight));
  contentRt.SetAnchoredPosition(Vector2(0, 0));
  scroll.SetViewport(&viewRt);
  scroll.SetContent(&contentRt);

  std::vector<Toggle*> toggles;
  for (int i = 0; i < count; ++i) {
    const OptionData& option = options_[static_cast<std::size_t>(i)];
    GameObject& item = engine::CreateUIObject("Item " + std::to_string(i) + ": " + option.text,
                                              &engine::TransformOf(content));
    RectTransform& itemRt = *engine::RectTransformOf(item);
    itemRt.SetAnchorMin(Vector2(0, 1));
    itemRt.SetAnchorMax(Vector2(1, 1));
    itemRt.SetPivot(Vector2(0.5f, 1.0f));
    itemRt.SetSizeDelta(Vector2(0, style_.itemHeight - 2.0f));
    // Rows are placed by hand, with no layout group: at the default height of 36, item 2 starts at
    // -72 and is 34 tall, leaving a 2-unit gap.
    itemRt.SetAnchoredPosition(Vector2(0, -style_.itemHeight * static_cast<float>(i)));
    Image& background = engine::AddComponentTo<Image>(item);
    background.SetColor(style_.itemColor);
    Toggle& toggle = engine::AddComponentTo<Toggle>(item);
    engine::AddComponentTo<DropdownItem>(item).dropdown = this;
    toggle.SetTargetGraphic(&background);
    toggle.SetColors(style_.itemColors);

    GameObject& check = engine::CreateUIObject("Item Checkmark", &engine::TransformOf(item));
    RectTransform& checkRt = *engine::RectTransformOf(check);
    checkRt.SetAnchorMin(Vector2(0, 0));
    checkRt.SetAnchorMax(Vector2(0, 1));
    checkRt.SetPivot(Vector2(0, 0.5f));
    checkRt.SetSizeDelta(Vector2(4, -8));
    checkRt.SetAnchoredPosition(Vector2(6, 0));
    Image& mark = engine::AddComponentTo<Image>(check);
    mark.SetColor(style_.checkColor);
    mark.SetRaycastTarget(false);
    toggle.SetGraphic(&mark);

    GameObject& label = engine::CreateUIObject("Item Label", &engine::TransformOf(item));
    RectTransform& labelRt = *engine::RectTransformOf(label);
    Stretch(labelRt);
    labelRt.SetOffsetMin(Vector2(18, 0));
    Text& text = engine::AddComponentTo<Text>(label);
    text.SetText(option.text);
    text.SetFontSize(style_.fontSize);
    text.SetFontAddress(style_.fontAddress);
    text.SetColor(style_.textColor);
    text.SetAlignment(TextAlignment::Left);
    text.SetRaycastTarget(false);

    // Set silently and before the listener is attached, so opening the list does not count as
    // picking an item.
    toggle.SetIsOnWithoutNotify(i == value_);
    const Ref<Dropdown> owner(this);
    // The new toggle state is ignored, so clicking the already chosen item, which switches it off,
    // still closes the list. Set then sees no change and does not notify.
    toggle.onValueChanged().AddListener([owner, i](bool) {
      if (Dropdown* d = owner.Get()) d->OnItemToggled(i);
    });
    toggles.push_back(&toggle);
  }
  // Links are made in a second pass because each toggle needs the one after it to exist. The ends
  // get null, so navigation does not wrap.
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    Navigation nav;
    nav.mode = Navigation::Mode::Explicit;
    nav.selectOnUp = i > 0 ? toggles[i - 1] : nullptr;
    nav.selectOnDown = i + 1 < toggles.size() ? toggles[i + 1] : nullptr;
    toggles[i]->SetNavigation(nav);
  }
  list_ = &list;
  // Keep the chosen item in view.
  if (count > 0 && contentHeight > style_.maxListHeight) {
    // Maps the first item to 1 and the last to 0: item 3 of 10 gives 1 - 3/9, about 0.67. The max
    // keeps a single option from dividing by zero.
    const float n = 1.0f - static_cast<float>(value_) / static_cast<float>(std::max(count - 1, 1));
    scroll.SetVerticalNormalizedPosition(n);
  }
  if (EventSystem* es = EventSystem::current(); es && value_ < static_cast<int>(toggles.size()))
    es->SetSelectedGameObject(&toggles[static_cast<std::size_t>(value_)]->gameObject());
}

// Can be called when nothing is open. The open state is read before the Refs are reset, since
// IsExpanded depends on list_, and selection returns to the dropdown only if a list was really
// closed.
void Dropdown::Hide() {
  const bool wasOpen = IsExpanded();
  if (GameObject* list = list_.Get()) {
    engine::SetActive(*list, false);
    Destroy(list);
  }
  if (GameObject* blocker = blocker_.Get()) {
    engine::SetActive(*blocker, false);
    Destroy(blocker);
  }
  list_.Reset();
  blocker_.Reset();
  if (wasOpen && IsActive()) Select();
}

void Dropdown::OnItemToggled(int index) {
  // Listeners run here while the list is still open; it closes after they return.
  Set(index, true);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A click inside the open list belongs to its items.
  if (GameObject* press = eventData.pointerPress.Get(); press && press != &gameObject()) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData& /*eventData*/) { Show(); }

void Dropdown::OnCancel(BaseEventData& /*eventData*/) { Hide(); }

// Hiding comes first because the blocker lives on the root canvas and would stay on screen after
// the dropdown is disabled.
void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine
