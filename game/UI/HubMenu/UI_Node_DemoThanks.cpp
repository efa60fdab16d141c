/*
 * Binds one button so that a click opens whatever address storePageAddress holds then.
 */
#include "game/UI/HubMenu/UI_Node_DemoThanks.h"

#include "engine/platform/Browser.h"

void UI_Node_DemoThanks::OnStart() {
  if (!btn) return;
  engine::Ref<UI_Node_DemoThanks> self(this);
  btn->SetClickAction([self] {
    if (self) engine::Browser::OpenURL(self->storePageAddress);
  });
}
