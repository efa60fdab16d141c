#pragma once
// A built stat sheet as its holders keep it, for headers that only pass sheets around: the
// sheet itself (StatBase.h) holds every stat's big-number value.
#include <memory>

class StatBase;
class StatValue;

using StatSheet = std::shared_ptr<const StatBase>;
