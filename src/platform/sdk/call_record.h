#pragma once

#include <string_view>

#include "platform/engine/value.h"

namespace kavo::sdk {

/// What a stand-in does in place of calling an outside service: it appends the line
/// {"service":...,"call":...,"arguments":[...]} to the file named by the setting "sdk.record_file", if there is one.
/// Any thread may record.
void RecordCall(std::string_view service, std::string_view call, Value::List arguments = {});

}  // namespace kavo::sdk
