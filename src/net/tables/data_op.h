#pragma once

#include <string>
#include <string_view>

#include "core/json/json_object.h"

/// The two operation tables that the start-up reads. Each is missing until it has arrived, and is then parsed once
/// and kept for the process.
namespace kavo::DataOp {

JSONObject GetMaintainDict();
JSONObject GetUserPrivacyJson();
/// Empty when the document or the key is missing.
std::string GetUserPrivacyValueByKey(std::string_view key);

constexpr bool HasIdfaAd() {
    return false;
}

}  // namespace kavo::DataOp
