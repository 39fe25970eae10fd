#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/vector_types.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/installed_slot.h"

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

/// What the logic may do to the view of one of its things: hand it view commands, report its move segments, one
/// per entity index, and ask of it what only some kinds of view know, such as a creature's model or a bullet's
/// flight. The presentation's views implement it. A thing always has one, whether anything shows or not, so the
/// logic runs the same alone: this base shows nothing, and answers as a view without a model.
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

    /// A creature's model loads; `loaded` runs once, when it is in.
    virtual void CreateCreature(const MtCreatureInfo& /*info*/, std::function<void()> /*loaded*/) {}
    /// A creature's blocking box, in world units.
    virtual void SetBarrierData(Vector3 /*pos*/, float /*dir*/, Vector3 /*scale*/) {}
    /// A creature's animations play at `speed` times their pace.
    virtual void SetAccelerate(float /*speed*/) {}
    /// The resource id of a creature's loaded model, 0 before it is in.
    virtual int32_t ModelId() const { return 0; }
    /// A single bullet stops where it is.
    virtual void StopBullet() {}
    /// A skill spans from `start` along `dir`, in world units.
    virtual void SetSkillSpan(Vector3 /*dir*/, Vector3 /*start*/) {}

    /// The thing's main model, entity 0 when it is a battle entity: whether it is there to animate, its animator's
    /// triggers, flags and numbers, its skills' and its own animations, and its looks in a rage (the one hit
    /// animation it plays, and the size it grows to in `seconds`). Each does nothing while there is no such model.
    virtual bool HasModel() const { return false; }
    virtual void ModelTrigger(std::string_view /*name*/) {}
    virtual void SetModelBool(std::string_view /*name*/, bool /*value*/) {}
    virtual void SetModelInt(std::string_view /*name*/, int32_t /*value*/) {}
    virtual void ReplaceSkillAnim(int32_t /*skillId*/, int32_t /*animId*/) {}
    virtual void PlayAnima(int32_t /*animaId*/) {}
    virtual void RageLooks(int32_t /*hitAnima*/, float /*scale*/, float /*seconds*/) {}
    /// An effect on a bone of entity 0, of whatever kind (its root for an empty name); nothing without an entity.
    virtual void CreateBoneEffect(int32_t /*effectId*/, std::string_view /*bone*/) {}

    eMtType m_mtType = eMtType::None;
    /// The handles of the render entities that the view owns, by entity index.
    std::vector<int32_t> m_listEnt;
};

/// How the logic makes the views of its things. The host installs the presentation's once, before the first fight;
/// without it every thing gets a `LogicView` that shows nothing, and a scene never loads.
class FightViews : public InstalledSlot<FightViews> {
public:
    /// The level's block and height data, as the scene's load found them.
    using SceneLoaded = std::function<void(const std::optional<Bytes>& blocks, const std::optional<Bytes>& heights)>;

    /// A creature's view, registered at once; it shows nothing until `CreateCreature`. `master` marks the views of
    /// the players' own heroes.
    virtual std::shared_ptr<LogicView> NewCreature(bool /*master*/) { return std::make_shared<LogicView>(); }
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
};

}  // namespace kavo
