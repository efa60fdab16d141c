#pragma once
// Base of the interactive widgets: interactable state (also gated by every CanvasGroup
// above it), the visual state (normal, highlighted when hovered, pressed, selected,
// disabled) shown on the target graphic by a colour tint or a sprite swap, and
// navigation to a neighbour, automatic by geometry or explicit.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScratchVectors.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Selectable;

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds of unscaled time
};

struct SpriteState {
  std::shared_ptr<const Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  // Automatic searches past the far edge continue from the opposite one.
  bool wrapAround = false;
  Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // interactable, and every CanvasGroup above allows interaction.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition value) { transition_ = value; }
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* value) { targetGraphic_ = value; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& value) { colors_ = value; }
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(SpriteState value) { spriteState_ = std::move(value); }
  const Navigation& navigation() const { return navigation_; }
  void SetNavigation(const Navigation& value) { navigation_ = value; }

  SelectionState currentSelectionState() const;

  // Neighbours by navigation: explicit ones, or the best-placed interactable selectable
  // in that direction (automatic, or the mode's axis); null when none.
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // The best-placed selectable in a world direction.
  Selectable* FindSelectable(Vector3 direction) const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

  // Enabled selectables on active objects (a borrowed list: walk it, do not keep it).
  static ScratchVectors<Selectable*>::Borrowed allSelectables();

 protected:
  Selectable() = default;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Applies the current state's look; instant skips the fade.
  void DoStateTransition(bool instant);
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }

 private:
  void Navigate(AxisEventData& eventData, Selectable* target);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
  SpriteState spriteState_;
  Navigation navigation_;
  bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
  // The colour fade under way.
  Color fadeFrom_ = Color::white, fadeTo_ = Color::white;
  float fadeElapsed_ = 0.0f, fadeDuration_ = 0.0f;
  bool fading_ = false;
  SelectionState shownState_ = SelectionState::Normal;
  bool shownOnce_ = false;
  std::shared_ptr<const Sprite> baseSprite_;
  bool baseSpriteKept_ = false;
};

}  // namespace engine
