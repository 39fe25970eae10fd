/*
 * Binds the timeline manager for scripts as a singleton they can use but not own. Most entries go
 * straight to the member functions; PlayTimeLine has two forms told apart by their arguments, and
 * ReleaseTimeline accepts a value from the script but passes on an empty one.
 */
#include "base/arithmetic.h"
#include "fight/core/c_monster.h"
#include "fight/view/stage/timeline_manager.h"
#include "platform/script/module.h"

namespace kavo {

void BindTimelineManager(script::Module& lua) {
    // The instance lives as long as the process, so the scripts get it without owning it.
    const auto instance = [] {
        TimelineManager* self = TimelineManager::Instance();
        // The deleter does nothing, so a script that drops its handle leaves the manager standing.
        // Without a manager the result is an empty pointer.
        return self ? std::shared_ptr<TimelineManager>(self, [](TimelineManager*) {}) : nullptr;
    };
    lua.Class<TimelineManager, BaseSingleton>("KavoGame.TimelineManager")
        .StaticProperty("Instance", instance)
        .Static("CreateInstance",
                [instance](bool isUpdate) {
                    // Called for its effect alone: the handle comes from the same lambda as the
                    // Instance property, so both ways in give the same non-owning kind.
                    TimelineManager::CreateInstance(isUpdate);
                    return instance();
                })
        .Method("CleanUp", &TimelineManager::CleanUp)
        .Method("CloseAllLuaTimeline", &TimelineManager::CloseAllLuaTimeline)
        .Method("CloseTimelineByLua", &TimelineManager::CloseTimelineByLua)
        .Method("ContinueTimeline", &TimelineManager::ContinueTimeline)
        .Method("GetCurTimelineId", &TimelineManager::GetCurTimelineId)
        .Method("OnGuideInfo", &TimelineManager::OnGuideInfo)
        .Method("OnMonsterViewLoad", &TimelineManager::OnMonsterViewLoad)
        .Method("PauseCurTimeline", &TimelineManager::PauseCurTimeline)
        // A number is taken as an int, as the bus's listener takes its payload.
        .Method("PlayTimeLine", [](TimelineManager& self, double obj) { self.PlayTimeLine(FGEventArg(obj)); })
        .Method("PlayTimeLine", [](TimelineManager& self, int32_t obj, Action endCallback,
                                   bool isSLG) { self.PlayTimeLine(obj, std::move(endCallback), isSLG); })
        .Method("PlayTimeLineByLua", &TimelineManager::PlayTimeLineByLua)
        .Method("PreloadSubtitlePanel", &TimelineManager::PreloadSubtitlePanel)
        .Method("ReleaseTimeline", [](TimelineManager& self, [[maybe_unused]] Value obj) { self.ReleaseTimeline({}); })
        .Method("ShowSLGTimeline", &TimelineManager::ShowSLGTimeline)
        .Method("LateUpdate", &TimelineManager::LateUpdate);
}

}  // namespace kavo
