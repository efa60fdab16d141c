#include "game/DataTable/ExDataTableLoader.h"

ExDataLookups& ExDataTableLoader::Shared() {
  // Main thread only, like every user of the lookups.
  static ExDataLookups lookups(DataTableLoader::instance());
  return lookups;
}
