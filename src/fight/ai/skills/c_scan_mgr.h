#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/logic/fixed_math.h"
#include "fight/sync/singleton.h"

namespace kavo {

class CCreature;
class CMap;
class CObject;

enum class ScanMgrEnum : int32_t {
    ScanAeSkill = 0,
    ScanEnemy = 1,
    ScanAeSkillFly = 2,
    ScanAeSkillBarrier = 3,
    ScanCount = 4
};

/// What an enemy scan looks for and what it found.
struct TScanEnemy {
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
/// `onFindObj`: 1 ends the current list, 2 ends the scan after the current zone.
class CScanOpr {
public:
    virtual ~CScanOpr() = default;

    virtual void init(CMap& /*scene*/, int32_t zoneId, int32_t zoneRadius, bool scanPlayer,
                      std::shared_ptr<TScanEnemy> params) {
        mZoneId = zoneId;
        mZoneRadius = zoneRadius;
        mScanPlayer = scanPlayer;
        mParams = std::move(params);
    }
    /// False skips the scan.
    virtual bool onBeforeScan() { return true; }
    virtual bool onIsNeedScan(int32_t /*zoneId*/) { return true; }
    virtual int32_t onFindObj(const std::shared_ptr<CObject>& /*object*/) { return 0; }
    /// The scan's answer.
    virtual bool onAfterScan() { return true; }

    int32_t mZoneId = 0;
    int32_t mZoneRadius = 0;
    bool mScanPlayer = false;
    bool isContinueFind = false;
    std::shared_ptr<TScanEnemy> mParams;
};

/// Scans the fight scene's zones for targets round a point, by the operation registered for each kind.
class CScanMgr final : public ServerSingleton<CScanMgr> {
public:
    /// Raises for a kind without an operation.
    CScanOpr& GetScanOpr(ScanMgrEnum kind) const;
    void SetScanOpr(ScanMgrEnum kind, std::shared_ptr<CScanOpr> operation);

private:
    std::array<std::shared_ptr<CScanOpr>, static_cast<size_t>(ScanMgrEnum::ScanCount)> m_scanOprs;
};

}  // namespace kavo
