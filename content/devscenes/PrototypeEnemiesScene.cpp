/*
 * Sets up a scene that keeps the five prototype enemies coming back around a circling player, and
 * damages them on a timer so that their deaths can be watched. Build registers the templates,
 * places the player, the scarecrow and the labels, and leaves the rest to EnemyRigDriver. Each
 * frame the driver first refills empty places, then hits one enemy when the zap timer runs out,
 * and last rewrites the status line. One index stands for a kind in all of the driver's arrays.
 */
#include "content/devscenes/PrototypeEnemiesScene.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "content/devscenes/PrototypeEnemyTemplates.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/IMonsterStats.h"
#include "game/Rezal/MalwareBehaviour.h"
#include "game/Rezal/MonsterStateComponent.h"
#include "game/Rezal/RansomBehaviour.h"
#include "game/Rezal/Scarecrow.h"
#include "game/Rezal/SpybotBehaviour.h"
#include "game/Rezal/TrojanBehaviour.h"
#include "game/Rezal/WormBehaviour.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

// The order ties kKinds to kNames and to the driver's arrays, whose size of 5 is written out
// separately. A new kind must be added to all of them: a kNames that is one entry short still
// compiles, but holds a null pointer that Census would turn into a string.
constexpr std::array<const char*, 5> kKinds = {dev::kMalware, dev::kRansom, dev::kSpybot, dev::kTrojan, dev::kWorm};
constexpr std::array<const char*, 5> kNames = {"MALWARE", "RANSOM", "SPYBOT", "TROJAN", "WORM"};

// Keeps one of each kind alive, respawning at its corner, and zaps one enemy now and then.
class EnemyRigDriver : public engine::Behaviour {
 public:
  engine::Ref<engine::TextMesh> status;

 protected:
  void Start() override {
    for (std::size_t i = 0; i < kKinds.size(); ++i) prototypes_[i] = engine::Engine::Current().assets().LoadTemplate(kKinds[i]);
  }
  void Update() override {
    const float dt = engine::Time::deltaTime();
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
      // The respawn clock runs only while the place is empty, so the 1.5 s wait begins when the
      // old object is gone, not when its health reaches zero. The clock is reset before Spawn, so
      // a failed spawn is tried again after the same wait.
      if (alive_[i].Get()) continue;
      respawn_[i] -= dt;
      if (respawn_[i] > 0.0f) continue;
      respawn_[i] = 1.5f;
      Spawn(i);
    }
    zap_ -= dt;
    if (zap_ <= 0.0f) {
      zap_ = 0.8f;
      Zap();
    }
    if (auto* s = status.Get()) s->SetText(Census());
  }

 private:
  // Spaces the kinds evenly by angle, 72 degrees apart, on an ellipse 9.5 wide and 5 high from the
  // centre, which suits the wide view. The 0.6 radian offset turns the whole set: kind 0 lands at
  // about (7.8, 2.8) and kind 1 at about (-2.7, 4.8).
  static Vector3 Corner(std::size_t i) {
    const float a = static_cast<float>(i) * 2.0f * engine::Mathf::PI / static_cast<float>(kKinds.size()) + 0.6f;
    return {std::cos(a) * 9.5f, std::sin(a) * 5.0f, 0.0f};
  }
  void Spawn(std::size_t i) {
    GameObject* made = engine::Instantiate(prototypes_[i], Corner(i), engine::Quaternion::identity);
    if (!made) return;
    alive_[i] = made;
    // The trojan alone needs more than its template gives: the template it makes its split copies
    // from, and the size of its area.
    if (auto* t = engine::FindComponent<Rezal::TrojanBehaviour>(*made)) {
      t->selfTemplate = prototypes_[i];
      t->areaSize = {24.0f, 12.0f};
    }
    if (auto* stats = Rezal::FindMonsterStats(*made)) stats->SetStats(60.0f, 5.0f);
  }
  // Hits the enemy of the next kind in turn (split copies included) for 25.
  void Zap() {
    // The list is built afresh for each zap, so the raw pointers never outlive the call and
    // enemies that died in between drop out.
    std::vector<Rezal::IDamageable*> targets;
    for (auto* m : engine::FindObjectsByType<Rezal::MonsterStateComponent>())
      if (auto* d = Rezal::FindDamageable(m->gameObject()); d && !d->IsDead()) targets.push_back(d);
    if (targets.empty()) return;
    // The empty check above also protects this modulo from a zero divisor. The turn is an index
    // into the current list, not a fixed enemy: with 5 targets turn 4 wraps to 0, and when the
    // list shrinks the next hit may skip or repeat someone.
    turn_ = (turn_ + 1) % targets.size();
    targets[turn_]->TakeDamage(25.0f);
  }
  // An empty place reads "respawning". An object that still exists is "up" or "down" by its
  // health, so "down" shows the time between death and removal. A burning fuse is tested last and
  // replaces either word.
  std::string Census() const {
    std::string out;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
      const char* state = "respawning";
      if (GameObject* g = alive_[i].Get()) {
        auto* s = engine::FindComponent<Rezal::MonsterStateComponent>(*g);
        state = s ? (s->currentHealth > 0.0f ? "up" : "down") : "up";
        if (auto* m = engine::FindComponent<Rezal::MalwareBehaviour>(*g); m && m->isExploding())
          state = "FUSE";
      }
      out += std::string(kNames[i]) + " " + state + (i + 1 < kKinds.size() ? "   " : "");
    }
    return out;
  }

  std::array<engine::Ref<GameObject>, 5> prototypes_;
  std::array<engine::Ref<GameObject>, 5> alive_;
  // Staggered start values, so the five kinds appear one after another over the first 0.8 s and
  // not all in one frame.
  std::array<float, 5> respawn_{0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
  float zap_ = 1.0f;
  std::size_t turn_ = 0;
};

void Build() {
  RegisterPrototypeEnemyTemplates();
  BuildRigFrame("PROTOTYPE ENEMIES", "a zapper hits one enemy every 0.8 s  //  H hurts every worm");
  DevTestPlayer& player = BuildTestPlayer({3.5f, 0, 0}, 3.5f);
  player.readout = &Label("PLAYER DAMAGE TAKEN 0", {0, 5.5f, 0}, 0.34f, engine::palette::kCyan);
  if (GameObject* s = engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(dev::kScarecrow),
                                          Vector3(0, 0, 0), engine::Quaternion::identity))
    engine::SetName(*s, "Scarecrow");
  Label("SCARECROW", {0, -1.0f, 0}, 0.26f, engine::palette::WithAlpha(engine::Color::white, 0.6f));
  auto& driver = engine::AddComponentTo<EnemyRigDriver>(engine::CreateObject("EnemyRig"));
  driver.status = &Label("", {0, -5.7f, 0}, 0.3f, engine::palette::kAmber);
}
}  // namespace

void RegisterPrototypeEnemiesScene() { engine::ContentRegistry::RegisterScene(dev::kEnemiesScene, Build); }

}  // namespace content
