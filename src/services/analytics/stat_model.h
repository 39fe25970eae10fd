#pragma once

#include <cstdint>

/// How long the loading took. Times are real seconds since the start.
namespace kavo::StatModel {

void SetLoadBeginTime(float time);
void SetLoadEndTime(float time);
void SetValidLoad(bool valid);

/// In milliseconds: up to now while the load goes on, and negated for a load that is not valid.
int32_t GetLoadTotalTime();

}  // namespace kavo::StatModel
