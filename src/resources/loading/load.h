#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace kavo {

/// Opens one asset file of a downloadable package by its type.
class Load {
public:
    Load(std::string_view pkg_name, std::string_view asset_name, bool is_syn);

    std::optional<Bytes> bytes();
};

}  // namespace kavo
