/*
 * Shows the start value at creation when awakeInit is set.
 */
#include "game/HalcyFramework/UI/ObjTween.h"

void ObjTween::Awake() {
  if (awakeInit) ResetToStart();
}
