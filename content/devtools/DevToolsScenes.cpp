/*
 * Registers the two sets of script commands and then the four scenes of the scene list, so a
 * single call sets up these tools.
 */
#include "content/devtools/DevToolsScenes.h"

#include "content/devtools/DevToolsSceneList.h"
#include "game/DevTools/DevToolCommands.h"
#include "game/Rezal/ArrangerCommands.h"

namespace content {

void RegisterDevToolsScenes() {
  Rezal::RegisterArrangerCommands();
  RegisterDevToolCommands();
  devtools::RegisterUIArrangerScene();
  devtools::RegisterDevToolsScene();
  devtools::RegisterStoreDiagnosticsScene();
  devtools::RegisterAchievementMockupScene();
}

}  // namespace content
