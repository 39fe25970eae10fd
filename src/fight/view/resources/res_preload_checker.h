#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "base/ordered_map.h"
#include "platform/engine/component.h"

namespace kavo::KavoGame {

/// Records, for the level's authors, which resources were still fetched after the level had loaded: those its
/// preload list missed.
class ResPreloadChecker final : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
    static ResPreloadChecker* GetInstance() { return Instance ? &*Instance : nullptr; }

    /// Under "effectInfo" for effects and icons, "soundInfo" for sounds, else "未分类资源".
    void StatisticResId(int32_t id);
    void AddId2Dic(const std::string& type, int32_t id) { allTypeResIDs[type].insert(id); }
    /// Logs each key's ids, each followed by ";".
    void DisplayAllResInfo() const;

    static inline Ref<ResPreloadChecker> Instance;
    OrderedMap<std::string, std::set<int32_t>> allTypeResIDs;
};

}  // namespace kavo::KavoGame
