#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/logic/vector2d.h"
#include "base/ordered_map.h"
#include "base/vector_types.h"
#include "fight/core/c_static_block.h"
#include "fight/core/c_zone.h"
#include "fight/core/fight_session.h"
#include "fight/core/logic_view.h"
#include "fight/sync/fg_event_arg.h"

namespace kavo::KavoGame {
class CImpact;
}

namespace kavo {

class CCreature;
class CMapAreaObj;
class CMonster;
class CObject;
struct SpawnMonsterInfo;
class CSkillObjectBase;
struct TScanEnemy;
struct TScanOpr;
enum class ScanMgrEnum : int32_t;

/// The logic of one fight scene: the tables of its objects by kind, its part of each logic frame, entry and exit,
/// its zones, walkability and heights, and the conversion of logic positions to the world. The troop battle's scene
/// derives from it.
class CMap : public std::enable_shared_from_this<CMap> {
public:
    using ObjectTable = OrderedMap<int64_t, std::shared_ptr<CObject>>;

    /// A zone is 10 × 10 logic units; the grid covers 0 to 260 on both axes once the scene is created.
    static constexpr int32_t kZoneGrid = 26;
    static constexpr int32_t kRingCount = 64;

    CMap(int32_t sceneId, int32_t typeId);
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    virtual ~CMap();

    virtual bool IsSlgMap() const { return false; }
    int32_t GetSceneId() const { return m_sceneId; }
    int32_t GetTypeId() const { return m_typeId; }
    bool IsMasterLockHP() const { return _isMasterLockHP; }
    bool IsMasterCanMoveShoot() const { return _isMasterCanMoveShoot; }
    const std::shared_ptr<LogicView>& GetSceneMt() const { return m_MtScene; }

    /// Reads the map and scene rows, sets up the zone grid and starts the view scene's loading. False, logged, when
    /// a row is missing; no view scene is made then.
    virtual bool CreateScene();
    /// Loads the level's block and height data, as the scene's load found them, and enters the players. The scene
    /// view's completion calls it.
    void MapLoaded(const std::optional<Bytes>& blocks = std::nullopt,
                   const std::optional<Bytes>& heights = std::nullopt);
    /// One world unit is two logic units; the height is 0.
    virtual Vector3 ToWorldPos(KavoGame::Vector2d pos) const { return LogicToWorld(pos); }
    static Vector3 LogicToWorld(KavoGame::Vector2d pos);

    bool InitCombat();
    bool InitCampInfo();
    void InitSpawn();
    /// Starts the stage's shot sequence.
    void BeginShot();
    /// One area for each map-area row of the scene, in order.
    void InitMapArea();
    std::shared_ptr<CMapAreaObj> CreateCMapAreaObj(int32_t typeId);
    /// Makes, places and enters a monster; 0 degrees faces +y and 90 faces +x. A spawn request other than the
    /// default one gives the monster its group, team, shot and flags.
    std::shared_ptr<CMonster> CreateMonster(int32_t monsterId, KavoGame::Vector2d pos, int32_t dir, float len,
                                            float width, int32_t bornAnimId,
                                            std::function<void(CMonster&)> onViewLoaded, const SpawnMonsterInfo& info);
    /// The same at a random free point within `depth` of `pos`, sized by its monster row; null when none is free.
    std::shared_ptr<CMonster> CreateAreaMonster(int32_t monsterId, KavoGame::Vector2d pos, int32_t dir, int32_t depth,
                                                const SpawnMonsterInfo& info);

    /// False when the object has no render interface; it joins its table at the start of the next frame.
    virtual bool Enter(const std::shared_ptr<CObject>& object);
    bool Leave(const std::shared_ptr<CObject>& object);
    /// Created empty on first request.
    ObjectTable& GetObjList(EThingType type);
    virtual void EnterFrame(int32_t frameIndex);
    void SetPropBarrier(const std::shared_ptr<CObject>& object, bool isAdd);
    void AddEffectLst(int32_t entityId) { m_effectEntity.push_back(entityId); }
    virtual bool Destroy();
    int32_t GetBeginFrame() const { return 1; }
    void ClearSpawn() {}
    void AddTimeExp();

    virtual void OnBeSkillEvent(CSkillObjectBase* skillObj, CCreature* receiver, CCreature* sender);
    bool RegisterBeSkillEvent(CSkillObjectBase* skillObj, CCreature* receiver, CCreature* sender);
    /// False when the impact has no logic.
    bool RegisterImpactEvent(CCreature* receiver, CCreature* sender, const std::shared_ptr<KavoGame::CImpact>& impact,
                             int32_t skillId);
    void OnPlayerDead(const FGEventArg& param);
    void OnBossDead(const FGEventArg& param);
    void OnAllShotOver(int32_t shotId);
    /// Jumps the shots to their end at the next logic step.
    static void EndShotsAfterTheRaise();

    // Zones.
    int32_t CalcZoneId(KavoGame::Vector2d pos) const { return CalcZoneId(pos.x.Raw(), pos.y.Raw()); }
    int32_t CalcZoneId(int64_t x, int64_t y) const;
    /// Null, logged, for an id outside the grid; otherwise made on first request.
    CZone* GetZone(int32_t zoneId, bool create);
    /// The zone when it exists, without a word for ids it never had.
    CZone* FindZone(int32_t zoneId);
    /// First column, first row, last column, last row of the zones within `depth` of a zone, clamped to the grid;
    /// all 0 before the scene is created.
    bool GetRectInRadius(Vector4& rect, int32_t depth, int32_t zoneId) const;
    bool Scan(ScanMgrEnum kind, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
              const std::shared_ptr<TScanOpr>& params);
    std::shared_ptr<CCreature> ScanEnemy(CCreature& creature, KavoGame::Fixed radius);

    // Walkability and heights.
    bool IsCanGo(KavoGame::Vector2d pos) const;
    /// Whether the step from `cur` to `next` is free; when a barrier's edge stops it, `newDir` slides along that
    /// edge. The moving object is not consulted.
    bool IsCanGo(KavoGame::Vector2d dir, KavoGame::Vector2d cur, KavoGame::Vector2d next, KavoGame::Vector2d& newDir,
                 KavoGame::Fixed distance, const CObject* mover) const;
    /// The same test, with `newDir` bouncing off the edge.
    bool IsCanGoBack(KavoGame::Vector2d dir, KavoGame::Vector2d cur, KavoGame::Vector2d next,
                     KavoGame::Vector2d& newDir, KavoGame::Fixed distance) const;
    /// The free cell nearest to `pos` within `depth - 1` rings, ring by ring.
    bool FindEmptyPos(KavoGame::Vector2d& pos, int32_t depth) const;
    /// Up to 10 random lattice points within `depth` of `pos`; `fsp` draws from the fight's frame-synchronous source.
    bool findRandomPos(KavoGame::Vector2d& pos, int32_t depth, bool fsp) const;
    float GetBlockHeight(int32_t x, int32_t y) const { return m_heightBlock.GetHeight(x, y); }

    const ZoneInfo& GetZoneInfo() const { return m_ZoneInfo; }
    const std::vector<std::shared_ptr<CObject>>& GetBarriers() const { return m_listBarrier; }

    CStaticBlock m_StaticBlock;
    CHeightBlock m_heightBlock;
    int32_t m_NormalId = 1;
    bool IsReplayScene = false;
    bool IsWinGame = false;
    int32_t m_BeginFrameIndex = 0;
    OrderedMap<int32_t, std::vector<std::weak_ptr<CCreature>>> m_mapCombatCampPlayerDict;
    int32_t m_masterCombatCamp = -1;
    OrderedMap<EThingType, ObjectTable> m_dicThings;

protected:
    void BuildRings();
    void Unsubscribe();

    std::shared_ptr<LogicView> m_MtScene;
    int32_t m_sceneId;
    int32_t m_typeId;
    std::string m_mapName;
    bool _isMasterLockHP = false;
    bool _isMasterCanMoveShoot = false;
    int32_t m_addExpTime = 1000;
    std::vector<std::shared_ptr<CObject>> m_listBarrier;
    std::vector<std::shared_ptr<CObject>> m_addCacheObject;
    std::vector<int32_t> m_listSceneEffect;
    std::vector<std::shared_ptr<CObject>> m_destroyList;
    std::vector<int32_t> m_effectEntity;
    /// A barrier farther than this from a point is not tested.
    KavoGame::Fixed lenDistance = KavoGame::Fixed::FromRaw(2621440);
    std::shared_ptr<TScanEnemy> m_scanEnemy;
    /// By id, made whole on the first request for a zone.
    std::vector<CZone> m_Zone;
    ZoneInfo m_ZoneInfo;
    /// Ring k − 1 holds the 8k offsets at Chebyshev distance k.
    std::vector<std::vector<Vector3>> m_sPosCorrects;
};

/// Reaches the current fight's scene, in its session, and the troop battle's, kept across fights; ticks both.
class CMapMgr {
public:
    /// A scene of class `Scene`, kept as the troop battle's scene or as the main one by its own answer.
    template <class Scene>
    static std::shared_ptr<Scene> Create(int32_t sceneId, int32_t typeId) {
        auto scene = std::make_shared<Scene>(sceneId, typeId);
        (scene->IsSlgMap() ? FightProcessState::Get().m_slgMainScene : FightSession::Current().m_mainScene) = scene;
        return scene;
    }
    /// The main scene, else the troop battle's; null when there is neither.
    static std::shared_ptr<CMap> Get() { return GetMainScene() ? GetMainScene() : GetSlgScene(); }
    static const std::shared_ptr<CMap>& GetMainScene() { return FightSession::Current().m_mainScene; }
    static const std::shared_ptr<CMap>& GetSlgScene() { return FightProcessState::Get().m_slgMainScene; }
    /// Where a logic position stands in the world of the current scene; the plain conversion when there is none.
    static Vector3 WorldPos(KavoGame::Vector2d pos);
    static void EnterFrame(int32_t frameIndex);
    /// Ends the main scene; the troop battle's stays.
    static void Destroy();
};

}  // namespace kavo
