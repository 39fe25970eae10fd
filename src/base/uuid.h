#pragma once

#include <string>

#include "base/bytes.h"

/// UUIDs in their usual lower-case form, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx".
namespace kavo {

std::string RandomUuid();
/// The same one for the same name.
std::string UuidFromName(BytesView name);

}  // namespace kavo
