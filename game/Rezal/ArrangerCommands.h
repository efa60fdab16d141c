#pragma once
// The arrangement aids' editor commands, offered to scripts (`call OBJECT COMPONENT COMMAND`):
// ObjectArranger ArrangeObjects|ClearObjects, UIObjectArranger ArrangeChildren,
// TemplateGridArranger Arrange|ClearAll.
namespace Rezal {

void RegisterArrangerCommands();

}  // namespace Rezal
