#pragma once
// The save tool's commands. Each prints its result to stdout and returns the exit code
// (0 done, 1 failed, 2 bad usage). The data folder and key are set before any runs.
#include <string>
#include <vector>

struct SaveToolOptions {
  bool raw = false;     // dump: hex of the plaintext instead of JSON
  bool backup = false;  // dump: read the ".bak" file instead of the ".dat"
};

int RunInit();
int RunLoad();
int RunDump(const std::string& record, const SaveToolOptions& options);
int RunSet(const std::string& record, const std::string& json);
int RunWriteRaw(const std::string& record, const std::string& hex);
