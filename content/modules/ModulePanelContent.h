#pragma once
// The module panel's templates: the panel with its equip pages and inventory, the module
// button, the information popup and the break effect.
namespace content {
void RegisterModulePanelContent();
}
