#pragma once
// Table-patch settings kept from the patching design. Nothing reads them: the loader
// always reads the table files that ship with the game.
struct DataTablePatchManager {
  static inline bool UseBuiltInDataTableForApkBuild = true;
  static inline bool SimulateDataTableFromCDN = true;
};
