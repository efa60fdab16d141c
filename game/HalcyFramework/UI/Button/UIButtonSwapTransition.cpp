/*
 * Every state shown calls Swap, so a false flag puts the original look back rather than changing
 * nothing.
 */
#include "game/HalcyFramework/UI/Button/UIButtonSwapTransition.h"

void UIButtonSwapTransition::Show(State state) {
  switch (state) {
    case State::Enter: Swap(isEnterOn); break;
    case State::Down: Swap(isDownOn); break;
    case State::Click: Swap(isClickOn); break;
    case State::Up: Swap(isUpOn); break;
    case State::Exit: Swap(isExitOn); break;
  }
}
