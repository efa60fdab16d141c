#pragma once
// SafeAreaUI: fits a UI panel into the screen's safe area (its anchors become the safe
// area's share of the screen) and fits again when the screen turns. The margins of the
// last fit, in reference-UI units (720 high), are kept for inspection.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

class SafeAreaUI : public engine::UIBehaviour {
 public:
  enum class Orientation { Landscape, Portrait };

  inline static engine::Vector2 LeftBottomMargin;
  inline static engine::Vector2 RightTopMargin;
  inline static engine::Rect MarginRect;

  static Orientation CurrentOrientation();
  void Fit();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Orientation orientation = Orientation::Landscape;
};
