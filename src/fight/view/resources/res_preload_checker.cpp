/*
 * Collects resource ids in sets by kind and logs them on request. OnCreate publishes the component
 * through Instance and empties the sets.
 */
#include "fight/view/resources/res_preload_checker.h"

#include "fight/core/debuger.h"
#include "fight/view/resources/res_infos_resource.h"

namespace kavo::KavoGame {

void ResPreloadChecker::OnCreate() {
    Instance = Ref(this);
    allTypeResIDs.Clear();
}

// Instance is cleared only while it still points here, so a component created later stays
// published.
void ResPreloadChecker::OnDestroy() {
    if (Instance == Ref(this))
        Instance = {};
}

void ResPreloadChecker::StatisticResId(int32_t id) {
    const ResInfoPtr info = ResInfosResource::GetResInfo(id);
    // An unknown id has an empty type and so lands in the default group.
    const std::string type = info ? info->iType : std::string();
    AddId2Dic(type == "effectInfo" || type == "IconInfo" ? "effectInfo"
              : type == "soundInfo"                      ? "soundInfo"
                                                         : "未分类资源",
              id);
}

void ResPreloadChecker::DisplayAllResInfo() const {
    for (const auto& [type, ids] : allTypeResIDs) {
        std::string list;
        // A set iterates in ascending order without repeats: 7, 3, 7 is logged as "3;7;".
        for (const int32_t id : ids)
            list += std::to_string(id) + ";";
        Debuger::LogError("预加载资源:", "类型:" + type + " 列表:" + list);
    }
}

}  // namespace kavo::KavoGame
