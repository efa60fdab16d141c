#pragma once
// A development scene of the prototype area attacks: on the left a corrosion aura around a
// stand-in player stacks corrosion on the targets inside (captions show the stacks); on the
// right an explosion charges and bursts three times, its captions showing the falloff from
// the centre to the rim, and pushes the targets, which walk back.
namespace content {

void RegisterAreaAttacksScene();

}  // namespace content
