#pragma once

#include "platform/script/slot.h"

namespace google::protobuf {
class Message;
}

/// Between Lua tables and Protocol Buffers messages of any type.
namespace kavo::script {

/// Keys that name no field are ignored. Raises `Error`, naming the field, for a value that does not fit.
void FillMessage(google::protobuf::Message& message, const Slot& table);

void PushMessage(lua_State* lua, const google::protobuf::Message& message);

}  // namespace kavo::script
