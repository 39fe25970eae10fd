#pragma once

#include <string>

/// The attribution service.
namespace kavo::StatAdjust {

/// The service's id of this installation; empty until it has one.
std::string GetAdjustDid();

}  // namespace kavo::StatAdjust
