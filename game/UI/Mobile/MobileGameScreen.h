#pragma once
// The game-screen letterbox of the phone build: a scene that draws the game through a
// camera into a render texture shows it on a full-screen raw image. On a screen wider or
// taller than that texture the image keeps the texture's aspect inside its parent (bars on
// two sides) and the camera that clears the image's canvas paints the bars in the bar
// colour. Called on every scene load on phones; nothing is restored (it lasts the scene).
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/rendering/RawImage.h"

class MobileGameScreen {
 public:
  // Empties `results`, then adds the scene's raw images that show a camera's render texture
  // and stretch over their whole parent, in search order.
  static void FindGameScreenImages(const engine::Scene& scene, std::vector<engine::RawImage*>& results);
  // True when the image now keeps its texture's aspect inside its parent.
  static bool FitToTextureAspect(engine::RawImage& image);
  // True when the bars now show the colour (its alpha is not used).
  static bool ApplyBarColor(engine::RawImage& image, engine::Color color);
  static void ResetStatics();

 private:
  inline static bool s_isNotFillingWarned = false;
  inline static bool s_isAspectInvalidWarned = false;
  inline static bool s_isBarCameraMissingWarned = false;
};
