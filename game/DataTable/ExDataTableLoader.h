#pragma once
// ExDataTableLoader: the process's derived lookups, over DataTableLoader::instance().
// Each is built on first use (see ExDataLookups for what each holds) and then kept.
#include <cstdint>

#include "game/DataTable/ExDataLookups.h"

class ExDataTableLoader {
 public:
  ExDataTableLoader() = delete;

  static const ExDataLookups::NodeMinMax& ExData_NodeMinMaxIDByGroupId() {
    return Shared().ExData_NodeMinMaxIDByGroupId();
  }
  static const ExDataLookups::ModuleLevels& ExData_ModuleMinMaxIDByGroupId() {
    return Shared().ExData_ModuleMinMaxIDByGroupId();
  }
  static const ExDataLookups::CurrencyByType& ExData_Currency() { return Shared().ExData_Currency(); }
  static const ExDataLookups::UpgradeByKind& ExData_EnemyUpgrade() { return Shared().ExData_EnemyUpgrade(); }
  static const ExDataLookups::PackingByAmount& ExData_Resource_Packing() {
    return Shared().ExData_Resource_Packing();
  }
  // Read it after touching ExData_Resource_Packing(); the fallback key for larger amounts.
  static std::int32_t MaxResourceSpawnCount() { return Shared().MaxResourceSpawnCount(); }
  static const ExDataLookups::ShareByWeapon& ExData_Module_Share_Correction() {
    return Shared().ExData_Module_Share_Correction();
  }
  static const ExDataLookups::ExtraStagePhases& ExData_Mode_ExtraStage() {
    return Shared().ExData_Mode_ExtraStage();
  }
  static const ExDataLookups::TutorialPages& ExData_Tutorial() { return Shared().ExData_Tutorial(); }

 private:
  static ExDataLookups& Shared();
};
