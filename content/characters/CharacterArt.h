#pragma once
// The characters' neon vector art: each silhouette is a set of outlines drawn as a soft wide
// additive glow under a thin bright core, so kinds read by shape first and colour second.
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Palette.h"

namespace CharacterArt {

using Outline = std::vector<engine::Vector3>;

enum class Shape {
  Player,
  Malware,
  Ransom,
  Worm,
  Trojan,
  Spybot,
  Rootkit,
  Firewall,
  Dummy,
  Repeater,
  Bit,
  Byte,
  ModuleBox,
  Shot
};

// The outlines of a shape in local units (about one unit across).
std::vector<Outline> Outlines(Shape shape);
// Adds the outlines as children of the object ("Art"), in the colour; a second, wider ring
// marks the stronger variant.
void Draw(engine::GameObject& object, Shape shape, engine::Color color, float lineWidth = 0.06f,
          bool alter = false);

// Adds the boss's mark as a hidden child ("BossMark"): a violet outline round the
// silhouette and a ring about it; the enemy shows it when it becomes a boss.
engine::GameObject& DrawBossMark(engine::GameObject& object, Shape shape, float lineWidth = 0.04f);

// The roles of the style sheet's palette.
inline constexpr engine::Color kPlayer = engine::palette::kCyan;
inline constexpr engine::Color kEnemy = engine::palette::kMagenta;
inline constexpr engine::Color kEnemyHot = engine::palette::kRedOrange;
inline constexpr engine::Color kBoss = engine::palette::kViolet;
inline constexpr engine::Color kBit = engine::palette::kGreen;
inline constexpr engine::Color kByte = engine::palette::kYellow;

}  // namespace CharacterArt
