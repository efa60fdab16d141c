#pragma once
// The kind of stage a run plays; fixed for the run.
enum class Enum_GameMode : int {
  Mode_Sector = 0,
  Mode_Overclock = 1,
  Mode_Benchmark = 2,
  Mode_ExtraStage = 3,
  Mode_Dummy = 4,
  Mode_Infinity = 5,
};

// Why a result popup opens.
enum class Enum_ResultType : int { None = 0, Win = 1, Fail = 2, Pause = 3 };
