/*
 * Plays one short bolt on a line renderer. Awake gives the line its own material and hides it;
 * Initialize sets the two ends, shows it and starts the Animate routine, which fades the
 * material's alpha and calls ShowFrame until the lifetime is spent. Awake has to run first,
 * because Initialize and the routine rely on the renderer and material it stores.
 */
#include "game/Visual/LightningBoltVisual.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace rezal {

void LightningBoltVisual::Awake() {
  lineRenderer = GetComponent<engine::LineRenderer>();
  engine::LineRenderer* line = lineRenderer.Get();
  if (line == nullptr) return;
  if (const auto& shared = line->sharedMaterial()) {
    lineMaterialInstance = shared->Clone();
    line->SetSharedMaterial(lineMaterialInstance);
    // An unresolved name stays empty, and Animate or ShowFrame then skips its part instead of
    // touching a property the material lacks.
    if (lineMaterialInstance->HasTexture(mainTexturePropertyName))
      mainTexPropertyID = mainTexturePropertyName;
    if (lineMaterialInstance->HasColor(colorPropertyName)) colorPropertyID = colorPropertyName;
  }
  line->SetEnabled(false);
}

void LightningBoltVisual::Initialize(engine::Vector3 startPoint, engine::Vector3 endPoint) {
  if (engine::LineRenderer* line = lineRenderer.Get()) {
    line->SetEnabled(true);
    line->SetPositions({startPoint, endPoint});
  }
  // A second call restarts the bolt rather than running two clocks on one object.
  if (animation_.IsRunning()) StopRoutine(animation_);
  animation_ = StartRoutine(Animate());
}

engine::Routine LightningBoltVisual::Animate() {
  float elapsed = 0.0f;
  lastFrame_ = -1;
  while (true) {
    // Testing before the clock advances lets the step that crosses the lifetime still draw, at t =
    // 1; the object goes on the next step.
    if (elapsed >= lifetime) {
      engine::Destroy(&gameObject());
      co_return;
    }
    elapsed += engine::Time::deltaTime();
    if (lineMaterialInstance && !colorPropertyID.empty()) {
      // A zero lifetime counts as finished rather than dividing by zero.
      const float t = lifetime > 0.0f ? engine::Mathf::Clamp01(elapsed / lifetime) : 1.0f;
      engine::Color c = lineMaterialInstance->GetColor(colorPropertyID);
      c.a = alphaCurve.Evaluate(t);
      lineMaterialInstance->SetColor(colorPropertyID, c);
    }
    ShowFrame(elapsed);
    co_await engine::WaitForNextFrame();
  }
}

void LightningBoltVisual::ShowFrame(float elapsed) {
  if (animationSprites.empty() || framesPerSecond <= 0.0f || !lineMaterialInstance ||
      mainTexPropertyID.empty())
    return;
  const auto count = static_cast<long long>(animationSprites.size());
  // Frames loop: at 10 frames per second with 4 sprites, elapsed 0.55 gives floor(5.5) = 5, and 5
  // % 4 shows index 1.
  const auto index = static_cast<int>(static_cast<long long>(std::floor(elapsed * framesPerSecond)) % count);
  if (index == lastFrame_) return;
  const auto& sprite = animationSprites[static_cast<std::size_t>(index)];
  // Leaving here keeps the divisions below away from zero and lastFrame_ unchanged, so the
  // previous frame stays up.
  if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0) return;
  const auto w = static_cast<float>(sprite->texture->width);
  const auto h = static_cast<float>(sprite->texture->height);
  if (engine::LineRenderer* line = lineRenderer.Get()) line->SetTexture(sprite);
  // Scale and offset select the sprite's part of the sheet: a rect 64 wide at x 128 in a 256-wide
  // texture gives 0.25 and 0.5.
  lineMaterialInstance->SetVector(
      "_MainTex_ST", engine::Vector4(sprite->rect.width / w, sprite->rect.height / h, sprite->rect.x / w,
                                     sprite->rect.y / h));
  lastFrame_ = index;
}

}  // namespace rezal
