#pragma once

#include <string>

#include "platform/engine/component.h"

namespace kavo {

/// Counts calls from the scripts into native code, frame by frame, and has a button that saves the counts as JSON in
/// the folder of the downloaded assets. All instances share the counts.
class ShowLuaCFuncCall final : public engine::Component {
public:
    /// Counts only while an instance is enabled.
    static void AddNewLuaCallFunc(std::string_view name);

    /// Writes "<scene_name>.json" and starts the counts anew. A name with a path separator is refused.
    void Save();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGui() override;

    std::string scene_name;
    /// Adds each function's calls per frame to the report.
    bool show_general = true;
};

}  // namespace kavo
