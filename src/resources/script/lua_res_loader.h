#pragma once

#include "platform/script/state.h"

namespace kavo {

/// Finds a script among the downloaded assets, and else among the built-in resources under "Lua/".
class LuaResLoader final : public script::FileLoader {
public:
    std::optional<Bytes> ReadFile(std::string_view name) override;
    std::string FindFileError(std::string_view name) override;

    static std::optional<Bytes> ReadDownLoadFile(std::string_view name);
    static std::optional<Bytes> ReadResourceFile(std::string_view name);
};

}  // namespace kavo
