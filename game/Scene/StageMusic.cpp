/*
 * Picks the music from the state of the run: the boss track plays while an appeared boss is alive
 * and the run is undecided, otherwise the stage track.
 */
#include "game/Scene/StageMusic.h"

#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"
#include "game/Sound/SoundManager.h"

void StageMusic::Start() { Play(STAGE_TRACK, stageFade); }

void StageMusic::Update() {
  const IngameManager* run = IngameManager::instance();
  if (!run) return;
  const EnemyCharacterBehaviour* boss = run->appearedBoss.Get();
  const bool bossFight = boss && !boss->isDead && !run->IsDecided();
  if (bossFight) Play(BOSS_TRACK, bossFade);
  else Play(STAGE_TRACK, bossFade);
}

void StageMusic::Play(const char* track, float fade) {
  // Update asks for a track every frame, so only a change may reach the sound manager.
  if (current_ == track) return;
  current_ = track;
  if (Velkor::SoundManager* sound = Velkor::SoundManager::instance()) sound->PlayBGM(current_, fade);
}
