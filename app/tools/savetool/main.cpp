// savetool: inspect and change the game's save files from outside the game.
//
//   savetool --data-dir DIR [--key-file F] init             what a first start does
//   savetool --data-dir DIR [--key-file F] load             load as the game does, print the log
//   savetool --data-dir DIR [--key-file F] dump [--raw] [--backup] <record|all>
//                                                           the decoded record as JSON (--raw: hex)
//   savetool --data-dir DIR [--key-file F] set <record> <json>
//                                                           replace a record and save it as the game does
//   savetool --data-dir DIR [--key-file F] write-raw <record> <hex>
//                                                           store arbitrary plaintext bytes as a record file
//
// <record> is a file stem: node, currency, sector, module, weapon_equipindex, datamining,
// benchmark, overclock, etc, extrastage, infinity, gameclear, options, tutorial, modulepage,
// achievement. The key file holds the 16-character key text on its first line; without it the
// built-in key is used. The key is never printed.
#include <iostream>
#include <string>
#include <vector>

#include "app/tools/savetool/SaveToolCommands.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataError.h"
#include "game/SaveData/SaveKey.h"

namespace {

int Usage() {
  std::cerr << "usage: savetool --data-dir DIR [--key-file F] (init | load | dump [--raw] [--backup] "
               "<record|all> |\n"
               "                set <record> <json> | write-raw <record> <hex>)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  std::string keyFile;
  SaveToolOptions options;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--key-file" && i + 1 < argc) {
      keyFile = argv[++i];
    } else if (arg == "--raw") {
      options.raw = true;
    } else if (arg == "--backup") {
      options.backup = true;
    } else if (arg == "--help" || arg == "-h") {
      return Usage();
    } else {
      rest.push_back(arg);
    }
  }
  if (dataDir.empty() || rest.empty()) return Usage();
  engine::DataFolder::SetOverride(dataDir);
  if (!keyFile.empty()) {
    try {
      SaveKey::SetOverride(SaveKey::FromFile(keyFile));
    } catch (const SaveDataError& e) {
      std::cerr << "savetool: " << e.what() << "\n";
      return 2;
    }
  }
  engine::Log::SetConsoleEnabled(false);  // commands print their own log

  const std::string& command = rest[0];
  if (command == "init" && rest.size() == 1) return RunInit();
  if (command == "load" && rest.size() == 1) return RunLoad();
  if (command == "dump" && rest.size() == 2) return RunDump(rest[1], options);
  if (command == "set" && rest.size() == 3) return RunSet(rest[1], rest[2]);
  if (command == "write-raw" && rest.size() == 3) return RunWriteRaw(rest[1], rest[2]);
  return Usage();
}
