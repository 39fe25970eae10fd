#pragma once

#include "platform/engine/fwd.h"

/// What scripts can reach of the network layer.
namespace kavo {

void BindPackets(script::Module& lua);
void BindNetReq(script::Module& lua);
void BindNetSocketProtocol(script::Module& lua);
void BindNetHttpProtocol(script::Module& lua);
void BindBinDatabase(script::Module& lua);
void BindEndpoints(script::Module& lua);
void BindProfileMgr(script::Module& lua);

}  // namespace kavo
