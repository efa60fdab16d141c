#pragma once
// The renderer's sorting layers, in draw order (earlier layers are drawn first, so
// later ones cover them). "Default" always exists and has id 0. Ids are stable for a
// name for the whole run, even across SetLayers calls; a layer's value is its index in
// the draw order. Main thread only.
#include <string>
#include <vector>

namespace engine {

struct SortingLayer {
  static constexpr const char* kDefaultName = "Default";

  int id = 0;
  std::string name;
  int value = 0;

  // Replaces the layer list. "Default" stays where the list puts it and is added first
  // when the list lacks it; empty and repeated names are left out with a warning.
  static void SetLayers(std::vector<std::string> namesInOrder);
  // The layers in draw order.
  static std::vector<SortingLayer> layers();

  static int NameToID(const std::string& name);               // 0 when unknown
  static std::string IDToName(int id);                        // "" when unknown
  static int GetLayerValueFromName(const std::string& name);  // 0 when unknown
  static int GetLayerValueFromID(int id);                     // 0 when unknown
  static bool IsValid(int id);
};

}  // namespace engine
