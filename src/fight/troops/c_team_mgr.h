#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/ordered_map.h"
#include "fight/troops/slg_types.h"

namespace kavo {

class CTeam;

/// The registry of the troop teams: it gives them fresh ids, removes them through a queue that the next logic frame
/// works off, ticks each of them once a logic frame and once a render frame, and paces the troop-battle driver,
/// whose damage step comes every 30 logic frames.
class CTeamMgr {
public:
    using RemoveCallback = std::function<void()>;
    using Teams = OrderedMap<int64_t, std::shared_ptr<CTeam>>;

    /// The logic frames between two damage steps.
    static constexpr int32_t kDamageFrames = 30;

    /// Listens for the scripts' battle descriptions.
    static void InitListener();
    static int64_t GetNewTeamID();
    /// A team under a fresh id, filed; with `addToBattle` it also joins the battle being prepared.
    static std::shared_ptr<CTeam> Create(TeamCamp camp, SlgTeamInput input, std::optional<Vector3> pos,
                                         std::optional<Quaternion> dir, bool addToBattle);
    /// The team filed under `id`, made and filed when there is none; the id counter stays.
    static std::shared_ptr<CTeam> Create(TeamCamp camp, int64_t id, SlgTeamInput input);
    static std::shared_ptr<CTeam> Get(int64_t id);
    static const Teams& GetAllTeam();
    /// Queues the removal of a filed team that is not queued yet; the next logic frame runs it.
    static void Remove(int64_t id, RemoveCallback removeCallback, bool checkBattleMgr);
    static void EnterFrame(int32_t frameIndex);
    static void Update(float fTime, float fDTime);

    static int32_t FakeEnterFrameIndex();
    static void FakeEnterFrameIndex(int32_t frames);
    /// Forgets the teams, the battle and the driver's lists, as a restart leaves them.
    static void UnInitStatics();
};

}  // namespace kavo
