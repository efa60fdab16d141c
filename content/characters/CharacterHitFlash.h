#pragma once
// The look of a hit and a death for the neon line art: a hit turns every line of the
// character to the flash colour for a few frames; a death throws out short line fragments
// that fly apart and fade (pooled pieces, see DeathFragmentPool.h).
//
//   auto& f = root.AddComponent<CharacterHitFlash>(); character.feedback = &f;
#include <cstddef>
#include <vector>

#include "content/characters/DeathFragmentPool.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "game/Character/CharacterFeedback.h"

class CharacterHitFlash : public CharacterFeedback {
 public:
  engine::Color flashColor = engine::Color(1, 1, 1, 1);
  int flashFrames = 3;
  int fragmentCount = 8;
  engine::Color fragmentColor = engine::Color(1, 1, 1, 1);

  void OnCharacterHit() override;
  void OnCharacterDeath() override;
  int flashFramesLeft() const { return framesLeft_; }

 protected:
  void OnAwake() override;
  void OnUpdate(float deltaTime) override;

 private:
  void Restore();

  struct Line {
    engine::Ref<engine::LineRenderer> renderer;
    engine::Gradient colors;
  };
  std::vector<Line> lines_;     // records kept between flashes; the first lineCount_ are in use
  std::size_t lineCount_ = 0;
  int framesLeft_ = 0;
};
