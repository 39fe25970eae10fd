#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/enum_names.h"
#include "platform/script/script_values.h"
#include "resources/loading/callbacks.h"

/// Loads whose callback can be called off. The load itself goes on and pools its object.
namespace kavo::ResMgr {

KAVO_ENUM(SafeLoadStatus, Loading, Interrupted, Finished, Failed);

struct SafeLoadParam {
    bool isDone() const { return m_status == SafeLoadStatus::Finished; }
    /// These two do nothing unless it is loading.
    void Finish(Ref<engine::Object> object);
    void Cancel();
    void SetStatus(SafeLoadStatus status) { m_status = status; }

    int32_t m_seq = 0;
    std::string m_type;
    std::string m_path;
    ObjectCallback m_call_back;
    SafeLoadStatus m_status = SafeLoadStatus::Loading;
    /// Holds the script's callback while the load is pending.
    script::ScriptValues m_script_values;
};

using SafeLoadPtr = std::shared_ptr<SafeLoadParam>;

/// As `Load`, after cancelling `last` when there is one.
SafeLoadPtr SafeLoad(const std::string& type, const std::string& pkg_name, const std::string& path,
                     const ObjectCallback& call_back, bool is_syn, const std::string& asset_name,
                     const SafeLoadPtr& last);
/// Cancels the guarded loads of exactly that path, and unloads it.
void SafeUnload(const std::string& type, const std::string& path);

}  // namespace kavo::ResMgr
