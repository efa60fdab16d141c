#pragma once
// Scene parameters given on the command line (`--param SectorId=20`), so a stage scene can
// be started directly with the ids it reads.
#include <string>

// Sets the named SceneParameter field; false with `error` filled for an unknown name or a
// value that is not a whole number.
bool ApplySceneParameterOption(const std::string& name, const std::string& value, std::string& error);
