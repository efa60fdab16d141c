#pragma once
// The toast motions of the achievement mockup as plain functions of the phase progress
// p (0..1) or the phase time, so each curve can be checked on its own.
#include <cstdint>
#include <string>

namespace AchievementMockupMotion {

// Rounds halves to the even neighbour, as the toast's whole-unit positions do.
float RoundHalfEven(float v);
// Progress through a phase; 1 when the phase has no length.
float Progress(float time, float duration);
// Where a toast waits off screen: |y| + y + its height + 8.
float HiddenY(float restY, float rootHeight);

// Slide in (ease out) and out (ease in).
float SlideInY(float hidden, float rest, float p);
float SlideOutY(float hidden, float rest, float p);
// The bounce style's overshooting slide in.
float OvershootInY(float hidden, float rest, float p, float overshoot);
// The punch on the body's scale during the hold; 1 once the punch is over.
float PunchScale(float t, float duration, float strength, float vibrato);
// The shake during the hold, x and y offsets in whole units; zero once over.
struct Offset {
  float x = 0.0f;
  float y = 0.0f;
};
Offset Shake(float t, float duration, float strength, float frequency);

// The CRT style: the line's share of the body height, the opening and closing y scale and
// the flickering alpha.
float CrtLineScale(float lineHeight, float bodyHeight);
float CrtOpenScale(float e, float p);
struct ScaleAlpha {
  float scale = 1.0f;
  float alpha = 1.0f;
};
ScaleAlpha CrtClose(float e, float p, float collapseRatio);
float CrtFlickerAlpha(float rate, float phaseTime, float minAlpha);
// A fixed, well-mixed hash of a step index to 0..1.
float FlickerHash(std::int64_t step);

// Characters shown while typing: the title's first, then the name line's.
struct Typed {
  int title = 0;
  int name = 0;
};
Typed TypedCharacters(float speed, float phaseTime, int titleLength, int nameLength);

// Code points of a UTF-8 text (what a text element counts as characters).
int CharacterCount(const std::string& text);

}  // namespace AchievementMockupMotion
