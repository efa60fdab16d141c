#pragma once
// The benchmark's attack scheduler, beside the enemy manager: while the head of the wall
// can be hit, it waits a random interval drawn from that firewall's level and then drops one
// area attack on the player's position. It keeps counting while paused, but an attack due
// during a pause is dropped and a fresh wait begins.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark.h"

class Benchmark_AttackFunction : public engine::Behaviour {
 public:
  // The object template of one area attack (carries a Benchmark_AttackObject).
  std::string attackTemplate;
  int attacksFired = 0;

  // A level row of the process's tables by id, or nothing.
  static std::optional<DataTable_Mode_Benchmark> FindRow(int benchmarkModeId);
  void ExecuteAttackRoutine();

 protected:
  void Start() override;
  void Update() override;

 private:
  bool running_ = false;
  float cycle_ = -1, elapsed_ = 0;  // below 0: no wait drawn yet
};
