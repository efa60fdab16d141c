#pragma once
// The UI size preset the player chose in the options on a phone, stored with the other
// options and applied to the size adapter: at its creation and whenever it is changed.
#include <string>
#include <vector>

class MobileUIScaler;

class MobileUIScalerPreference {
 public:
  // Sets the stored choice on the scaler (nothing while none is stored or it is out of range).
  static void ApplyStored(MobileUIScaler& scaler);
  // Stores the choice and applies it to the applying scaler.
  static void Choose(int index);
  // The index shown: the applying scaler's, else the stored one, else -1.
  static int Current();
  // The preset names of the applying scaler (empty without one).
  static std::vector<std::string> Names();
};
