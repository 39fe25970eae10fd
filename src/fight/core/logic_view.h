#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/vector_types.h"
#include "fight/config/tables/show_tables.h"

namespace kavo {

class IFspCmdType;
struct MtCreatureInfo;

/// The kinds of view. Only skill views set one; `MtSkill_MultiBullet` marks the views whose flight effects come and
/// go by dynamic-effect commands.
enum class eMtType : int32_t {
    MtSkill_Base = 0,
    MtSkill_SingleBullet = 1,
    MtSkill_MultiBullet = 2,
    MtSkill_Aoe = 3,
    MtCreature = 4,
    MtScene = 5,
    MtModule = 6,
    None = 7,
};

/// What the logic may do to the view of one of its things: hand it view commands and report its move segments, one
/// per entity index. The presentation's views implement it. A thing always has one, whether anything shows or not,
/// so the logic runs the same alone: this base shows nothing.
class LogicView {
public:
    LogicView() = default;
    LogicView(const LogicView&) = delete;
    LogicView& operator=(const LogicView&) = delete;
    virtual ~LogicView() = default;

    virtual void DoCmd(const IFspCmdType& /*cmd*/) {}
    /// A new move segment at the end, standing still.
    virtual void AddSegment() {}
    virtual void SetPos(Vector3 /*pos*/, int32_t /*index*/) {}
    virtual void SetBarrier(bool /*isBarrier*/, int32_t /*index*/) {}
    virtual void SetDir(Vector3 /*dir*/, int32_t /*index*/) {}
    /// Ignored once the view has been told to go.
    virtual void SetSpeed(float /*speed*/, int32_t /*index*/, bool /*resetAni*/) {}
    virtual void SetTeleport(bool /*isTeleport*/, int32_t /*index*/) {}

    eMtType m_mtType = eMtType::None;
    /// The handles of the render entities that the view owns, by entity index.
    std::vector<int32_t> m_listEnt;
};

/// How the logic makes the views of its things and asks of them what only one kind of view knows. The host installs
/// the presentation's once, before the first fight; without it every thing gets a `LogicView` that shows nothing, a
/// scene never loads, and a question gets the answer of a view without a model.
class FightViews {
public:
    /// The level's block and height data, as the scene's load found them.
    using SceneLoaded = std::function<void(const std::optional<Bytes>& blocks, const std::optional<Bytes>& heights)>;

    FightViews() = default;
    FightViews(const FightViews&) = delete;
    FightViews& operator=(const FightViews&) = delete;
    virtual ~FightViews() = default;

    static FightViews& Current();
    static void Install(std::unique_ptr<FightViews> views);
    static bool Installed();

    /// A creature's view, registered at once; it shows nothing until `CreateCreature`. `master` marks the views of
    /// the players' own heroes.
    virtual std::shared_ptr<LogicView> NewCreature(bool /*master*/) { return std::make_shared<LogicView>(); }
    /// The creature's model loads; `loaded` runs once, when it is in.
    virtual void CreateCreature(LogicView& /*view*/, const MtCreatureInfo& /*info*/, std::function<void()> /*loaded*/) {
    }
    /// A skill's view of the show type, registered at once.
    virtual std::shared_ptr<LogicView> NewSkill(KavoGame::eSkillShowType /*showType*/) {
        return std::make_shared<LogicView>();
    }
    /// The scene's view, registered at once, which loads the level; `loaded` runs once, when it is in.
    virtual std::shared_ptr<LogicView> NewScene(int32_t /*mapId*/, SceneLoaded /*loaded*/,
                                                std::vector<int32_t> /*occupations*/,
                                                std::vector<int32_t> /*monsters*/) {
        return std::make_shared<LogicView>();
    }

    /// The creature's blocking box, in world units.
    virtual void SetBarrierData(LogicView& /*view*/, Vector3 /*pos*/, float /*dir*/, Vector3 /*scale*/) {}
    /// The creature's animations play at `speed` times their pace.
    virtual void SetAccelerate(LogicView& /*view*/, float /*speed*/) {}
    /// The resource id of the creature's loaded model, 0 before it is in.
    virtual int32_t ModelId(const LogicView& /*view*/) const { return 0; }
    /// A flag or a number of the creature's model's animator, once the model is in.
    virtual void SetModelBool(LogicView& /*view*/, const char* /*name*/, bool /*value*/) {}
    virtual void SetModelInt(LogicView& /*view*/, const char* /*name*/, int32_t /*value*/) {}
    /// A single bullet's view stops where it is.
    virtual void StopBullet(LogicView& /*view*/) {}
    /// A skill's view spans from `start` along `dir`, in world units.
    virtual void SetSkillSpan(LogicView& /*view*/, Vector3 /*dir*/, Vector3 /*start*/) {}
};

}  // namespace kavo
