#pragma once

#include "base/enum_names.h"

namespace kavo {

/// The state of a link. Scripts are told `Connected` and `Error`, as "2" and "3".
KAVO_ENUM(SocketStatus, Closed, Connecting, Connected, Error);

}  // namespace kavo
