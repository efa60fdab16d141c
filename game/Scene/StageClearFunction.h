#pragma once
// The stage goal panels of a HUD: one panel per goal kind, each with the value texts the
// scene controller writes (the titles are the scene's own).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

struct CType_Killall {
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Text> t_title, t_value_current, t_value_goal;
};

struct CType_KillallTime {
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Text> t_title_kill, t_title_time, t_value_current, t_value_goal, t_value_time;
};

struct CType_Time {
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Text> t_title, t_value_time;
};

struct CType_BeshotTime {
  engine::Ref<engine::GameObject> obj;
  engine::Ref<engine::Text> t_title_beshot, t_title_time, t_value_current, t_value_goal, t_value_time;
};

struct StageClearFunction {
  CType_Killall ui_Killall;
  CType_KillallTime ui_KillallTime;
  CType_Time ui_Time;
  CType_BeshotTime ui_BeshotTime;

  void HideAll() const {
    for (const engine::Ref<engine::GameObject>* o :
         {&ui_Killall.obj, &ui_KillallTime.obj, &ui_Time.obj, &ui_BeshotTime.obj})
      if (*o) (*o)->SetActive(false);
  }
};
