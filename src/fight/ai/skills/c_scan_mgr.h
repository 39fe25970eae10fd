#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/logic/fixed_math.h"
#include "base/logic/vector2d.h"
#include "base/singleton.h"
#include "fight/core/c_thing.h"

namespace kavo {

class CCreature;
class CMap;
class CObject;
class CSkillObjectBase;

enum class ScanMgrEnum : int32_t {
    ScanAeSkill = 0,
    ScanEnemy = 1,
    ScanAeSkillFly = 2,
    ScanAeSkillBarrier = 3,
    ScanCount = 4
};

/// An operation's answer for one object: go on, end the zone's current list, or end the scan after the zone.
enum ScanResult : int32_t { ScanRet_Continue = 0, ScanRet_Break = 1, ScanRet_Return = 2 };

/// The parameters and results of one scan.
struct TScanOpr {
    virtual ~TScanOpr() = default;
};

/// What a skill area hits: a circle, a sector measured from the caster, or a rectangle for angle 180.
struct TScanAeSkill : TScanOpr {
    std::vector<std::shared_ptr<CCreature>>* targets = nullptr;
    bool findSelfCamp = false;
    int32_t skillId = 0;
    std::shared_ptr<CCreature> me;
    /// The half width of a rectangle.
    KavoGame::Fixed radius;
    /// Length of a rectangle in whole units.
    int32_t len = 0;
    KavoGame::Vector2d pos;
    KavoGame::Vector2d dir;
    int32_t angle = 0;
};

/// The creatures inside a barrier's quadrilateral, or its triangle of the first three corners.
struct TScanAeSkillBarrier : TScanOpr {
    std::vector<std::shared_ptr<CCreature>>* targets = nullptr;
    float radius = 0;
    KavoGame::Vector2d pos;
    KavoGame::Vector2d pos1, pos2, pos3, pos4;
    bool isTriangle = false;
};

/// The enemy creature a bullet touches.
struct TScanAeSkillFly : TScanOpr {
    std::shared_ptr<CObject> target;
    CSkillObjectBase* me = nullptr;
    KavoGame::Vector2d pos;
    EThingType OwnType = EThingType::THINGCLASS_NONE;
    int64_t Owntid = 0;
    int32_t SkillID = 0;
    bool IsGouzi = false;
    /// Hit radius in whole units.
    int32_t Radians = 1;
    bool IsLionSkill = false;
};

/// What an enemy scan looks for and what it found.
struct TScanEnemy : TScanOpr {
    void Clear() {
        bContainVol = false;
        notarget.reset();
        me.reset();
        target.reset();
        radius = {};
    }

    std::weak_ptr<CObject> me;
    std::weak_ptr<CCreature> target;
    KavoGame::Fixed radius;
    bool bContainVol = false;
    std::weak_ptr<CCreature> notarget;
};

/// One kind of scan over a scene's zones. The scene walks the zones round `mZoneId` and hands each object to
/// `onFindObj`, which only looks: it must not make objects enter, leave or move while the zones are walked.
class CScanOpr {
public:
    virtual ~CScanOpr() = default;

    virtual void init(CMap& /*scene*/, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                      std::shared_ptr<TScanOpr> params) {
        mZoneId = zoneId;
        mZoneRadius = zoneRadius;
        mScanPlayer = scanPlayer;
        mParams = std::move(params);
        isContinueFind = true;
    }
    /// False skips the scan.
    virtual bool onBeforeScan() { return true; }
    virtual bool onIsNeedScan(int32_t /*zoneId*/) { return true; }
    virtual int32_t onFindObj(const std::shared_ptr<CObject>& /*object*/) { return ScanRet_Continue; }
    /// The scan's answer.
    virtual bool onAfterScan() { return isContinueFind; }

    int32_t getZoneId() const { return mZoneId; }
    int32_t getZoneRadius() const { return mZoneRadius; }
    bool isScanPlayer() const { return mScanPlayer; }

    int32_t mZoneId = 0;
    int32_t mZoneRadius = 0;
    bool mScanPlayer = false;
    bool isContinueFind = false;
    std::shared_ptr<TScanOpr> mParams;
};

class CScanAeSkill final : public CScanOpr {
public:
    void init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
              std::shared_ptr<TScanOpr> params) override;
    int32_t onFindObj(const std::shared_ptr<CObject>& object) override;

    KavoGame::Vector2d pos1, pos2, pos3, pos4;
};

class CScanEnemy final : public CScanOpr {
public:
    void init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
              std::shared_ptr<TScanOpr> params) override;
    int32_t onFindObj(const std::shared_ptr<CObject>& object) override;
    bool onAfterScan() override;

    KavoGame::Fixed m_distance;

private:
    // Resolved once a scan, for every object it meets.
    TScanEnemy* m_record = nullptr;
    bool m_passPausedMonsters = false;
    std::shared_ptr<CObject> m_searcher;
    CCreature* m_side = nullptr;
    std::shared_ptr<CCreature> m_notarget;
};

class CScanAeSkillFly final : public CScanOpr {
public:
    void init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
              std::shared_ptr<TScanOpr> params) override;
    int32_t onFindObj(const std::shared_ptr<CObject>& object) override;

private:
    // Found at the first creature met, for the rest of the scan: a scan changes neither.
    TScanAeSkillFly* m_record = nullptr;
    CCreature* m_owner = nullptr;
};

class CScanAeSkillBarrier final : public CScanOpr {
public:
    void init(CMap& scene, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
              std::shared_ptr<TScanOpr> params) override;
    int32_t onFindObj(const std::shared_ptr<CObject>& object) override;

    KavoGame::Vector2d pos1, pos2, pos3, pos4;
};

/// Scans the fight scene's zones for targets round a point, by the operation registered for each kind.
class CScanMgr final : public ServerSingleton<CScanMgr> {
public:
    /// Stores the four operations; a second call replaces them.
    void Init() override;
    /// Raises for a kind without an operation.
    CScanOpr& GetScanOpr(ScanMgrEnum kind) const;
    void SetScanOpr(ScanMgrEnum kind, std::shared_ptr<CScanOpr> operation);

private:
    std::array<std::shared_ptr<CScanOpr>, static_cast<size_t>(ScanMgrEnum::ScanCount)> m_scanOprs;
};

}  // namespace kavo
