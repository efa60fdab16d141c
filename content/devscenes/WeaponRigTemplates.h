#pragma once
// The object templates of the weapon, area-attack and function-test rigs: the two shots and
// their spark, the chain bolt, hit and shock marks, the corrosion field with its pulse ring and
// enemy mark, the explosion and its burst, the readout target, the test character and the boss.
namespace content {

void RegisterWeaponRigTemplates();

}  // namespace content
