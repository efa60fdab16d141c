#pragma once
// The HUD's goal panel of an overclock (or extra-stage) run: one panel per goal kind, each
// with the texts its controller writes. Titles are the scene's; empty refs are skipped.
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
};
