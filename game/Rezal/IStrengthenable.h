#pragma once
// A prototype enemy whose health can be scaled up after it is made.
namespace Rezal {

class IStrengthenable {
 public:
  virtual ~IStrengthenable() = default;
  virtual void ApplyStrengthening(float healthMultiplier, float damageMultiplier) = 0;
};

}  // namespace Rezal
