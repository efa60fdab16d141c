// The script's `call` runs an authoring aid's command in a running scene (here the UI
// arranger's rig) and names what it could not find.
#include <gtest/gtest.h>

#include "content/devtools/DevToolsAddresses.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/launch/InputScript.h"
#include "engine/platform/Log.h"
#include "game/Rezal/UIObjectArranger.h"
#include "tests/devtools/DevToolsContent.h"

namespace {

engine::Vector2 At(engine::Engine& e, const char* name) {
  engine::GameObject* g = e.world().FindByName(name, true);
  return g ? engine::RectTransformOf(*g)->anchoredPosition() : engine::Vector2(-1e6f, -1e6f);
}

TEST(ScriptCall, ArrangesTheRigsChildrenAndNamesWhatIsMissing) {
  RegisterDevToolsContentOnce();
  std::string error;
  auto script = engine::InputScript::Parse(
      "2 call UIRow UIObjectArranger ArrangeChildren\n"
      "2 call UIColumn Rezal::UIObjectArranger ArrangeChildren\n"
      "3 call Nope UIObjectArranger ArrangeChildren\n"
      "3 call UIRow Excel ArrangeChildren\n"
      "3 call UIRow UIObjectArranger Explode\n",
      error);
  ASSERT_TRUE(script) << error;
  engine::LogCapture log;
  engine::Engine e;
  ASSERT_TRUE(e.Boot(content::devtools::kUIArrangerScene));
  script->Attach(e);
  e.RunFrames(1);
  EXPECT_FLOAT_EQ(At(e, "B").x, 0) << "nothing moves before the command";
  e.RunFrames(3);

  // The row from x 0, spacing 10, each placed by its pivot: A 80 wide (pivot 0.5), B 140
  // (pivot 0), C 60 (0.5), D inactive and left alone, E 120 (pivot 1).
  const struct {
    const char* name;
    float x, y;
  } expected[] = {{"A", 40, 0},   {"B", 90, 0},    {"C", 270, 0},     {"D", 0, 0},        {"E", 430, 0},
                  // The column from (10, -10) downward, spacing 8: F 40 high (pivot y 1), G 70
                  // (0.5), H 30 (0), I inactive, J 55 (0.5).
                  {"F", 10, -10}, {"G", 10, -93}, {"H", 10, -166}, {"I", 0, 0}, {"J", 10, -201.5f}};
  for (const auto& x : expected) {
    EXPECT_FLOAT_EQ(At(e, x.name).x, x.x) << x.name;
    EXPECT_FLOAT_EQ(At(e, x.name).y, x.y) << x.name;
  }
  EXPECT_EQ(log.Count(engine::LogType::Info, "5개의 자식 오브젝트 정렬을 완료했습니다."), 2)
      << "inactive children count in the message";
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "script line 3: call Nope UIObjectArranger ArrangeChildren: "
                                                   "no object named 'Nope'"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'UIRow' has no component 'Excel' (it has: "));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no command 'Explode' (its commands: ArrangeChildren)"));
  EXPECT_EQ(log.Count(engine::LogType::Error, ""), 3);

  EXPECT_FALSE(engine::InputScript::Parse("1 call UIRow UIObjectArranger\n", error));
  EXPECT_NE(error.find("call wants: call OBJECT COMPONENT COMMAND"), std::string::npos) << error;
}

TEST(UIObjectArranger, WithoutChildrenSaysSoAndMovesNothing) {
  engine::LogCapture log;
  engine::Engine e;
  engine::GameObject& g = engine::CreateUIObject("Empty");
  engine::AddComponentTo<Rezal::UIObjectArranger>(g).ArrangeChildren();
  EXPECT_TRUE(log.Contains(engine::LogType::Info, "정렬할 자식 오브젝트가 없습니다."));
  EXPECT_FALSE(log.Contains(engine::LogType::Info, "정렬을 완료했습니다"));
}

}  // namespace
