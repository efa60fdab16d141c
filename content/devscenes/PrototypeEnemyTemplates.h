#pragma once
// The object templates of the prototype enemies and their effects, in the neon style with a
// test-rig look: the enemy outline, a dim inner core and a dashed white rim.
namespace content {

void RegisterPrototypeEnemyTemplates();

}  // namespace content
