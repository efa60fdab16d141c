#pragma once
// A development scene of the arrangement aids: an object grid of four columns, a 10 x 10
// template grid at spacing 3 and a ring spawner fed by the digit keys, each re-run on a timer.
namespace content {

void RegisterArrangersScene();

}  // namespace content
