#pragma once
// The modes and focus kinds the module panel, its equip area, its inventory and the module
// buttons share.
enum class Enum_ModulePanelMode { None = 0, EQUIP_MODULE = 1, BREAK_MODULE = 2, RESULT_MODULE = 3 };
enum class Enum_InventoryMode { None = 0, Break = 1 };
enum class Enum_GamePadFocusType { None = 0, EquipPanel = 1, InventoryPanel = 2 };
// Which inventory dropdown the gamepad has open.
enum class Enum_SpecialNavigate { None = 0, Sort = 1, Filter = 2 };
