#pragma once
// Makes the animation-event operations of the effect components callable by name from
// clips. Idempotent; the components call it when they wake.
void RegisterVisualAnimationEvents();
