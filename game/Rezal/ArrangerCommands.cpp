/*
 * Binds command names to methods of the three arranger classes. The strings are what scripts
 * write, so changing one breaks the scripts that use it, while a renamed method only needs its
 * pointer updated here.
 */
#include "game/Rezal/ArrangerCommands.h"

#include "engine/core/ComponentCommands.h"
#include "game/Rezal/ObjectArranger.h"
#include "game/Rezal/TemplateGridArranger.h"
#include "game/Rezal/UIObjectArranger.h"

namespace Rezal {

void RegisterArrangerCommands() {
  using engine::ComponentCommands;
  ComponentCommands::Register("ArrangeObjects", &ObjectArranger::ArrangeObjects);
  ComponentCommands::Register("ClearObjects", &ObjectArranger::ClearObjects);
  ComponentCommands::Register("ArrangeChildren", &UIObjectArranger::ArrangeChildren);
  ComponentCommands::Register("Arrange", &TemplateGridArranger::Arrange);
  ComponentCommands::Register("ClearAll", &TemplateGridArranger::ClearAll);
}

}  // namespace Rezal
