/*
 * Wraps `Load` in a handle that can be cancelled, and keeps the pending handles in a table by pool
 * key and path. Finishing and cancelling both go through `End`, which lets only the first of them
 * take effect. A cancelled load still completes, but its late `Finish` finds the status changed
 * and calls nothing.
 */
#include "resources/facade/res_mgr_safe_load.h"

#include <map>
#include <utility>

#include "resources/facade/res_mgr.h"

namespace kavo::ResMgr {
namespace {

int32_t s_safe_load_seq = 0;
/// The pending ones, by pool key and path, and then by sequence number.
std::map<std::pair<std::string, std::string>, std::map<int32_t, SafeLoadPtr>> s_safe_load_dict;

/// False when it had ended before.
bool End(SafeLoadParam& load, SafeLoadStatus status) {
    if (load.m_status != SafeLoadStatus::Loading)
        return false;
    load.m_status = status;
    load.m_script_values.Release();
    // The lookup may find nothing, as when `SafeUnload` has already taken the entry out.
    if (const auto pending = s_safe_load_dict.find({load.m_type, load.m_path}); pending != s_safe_load_dict.end()) {
        pending->second.erase(load.m_seq);
        if (pending->second.empty())
            s_safe_load_dict.erase(pending);
    }
    return true;
}

}  // namespace

void SafeLoadParam::Finish(Ref<engine::Object> object) {
    // The entry is gone before the callback runs, so the callback may start a new load of the same
    // path.
    if (End(*this, SafeLoadStatus::Finished))
        m_call_back(object);
}

void SafeLoadParam::Cancel() {
    End(*this, SafeLoadStatus::Interrupted);
}

SafeLoadPtr SafeLoad(const std::string& type, const std::string& pkg_name, const std::string& path,
                     const ObjectCallback& call_back, bool is_syn, const std::string& asset_name,
                     const SafeLoadPtr& last) {
    if (last)
        last->Cancel();
    const auto load = std::make_shared<SafeLoadParam>(s_safe_load_seq, type, path, call_back);
    s_safe_load_seq = WrappingAdd(s_safe_load_seq, 1);
    // Registered and held before `Load`, because a synchronous one may finish before it returns,
    // and `End` must find both to undo.
    s_safe_load_dict[{type, path}][load->m_seq] = load;
    load->m_script_values.Hold();
    Load(type, pkg_name, path, [load](Ref<engine::Object> object) { load->Finish(object); }, is_syn, asset_name);
    return load;
}

void SafeUnload(const std::string& type, const std::string& path) {
    // Taking the whole entry out first keeps `End` from erasing elements of the map this loop
    // walks.
    if (const auto pending = s_safe_load_dict.extract({type, path}))
        for (const auto& [seq, load] : pending.mapped())
            load->Cancel();
    UnLoad(type, path);
}

}  // namespace kavo::ResMgr
