#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fight/view/views/c_view_object.h"
#include "platform/engine/fwd.h"

namespace kavo {

class BattleEntity;

/// Moves a node straight towards another node, never past it, and calls back when it has arrived. It ends without a
/// call when either node is gone.
class CViewMoveToTarget final : public CViewObject {
public:
    std::string GetTypeName() const override { return "KavoGame.CViewMoveToTarget"; }

    void Init(Ref<Node> trans, Ref<Node> target, Vector3 offset, float speed, float endDistance,
              std::function<void()> endCallback);
    bool Update(float fTime, float fdTime) override;
    /// Where the node is headed: the target's position and the offset.
    Vector3 _targetPos() const;

    Ref<Node> _target;
    float _speed = 0;
    float _endDistance = 0;
    std::function<void()> _endCallback;
    Ref<Node> _trans;
    Vector3 _offset{0};
};

/// The coins that a creature of camp 2 leaves when it dies: they fall round it, spin, and after a while fly to the
/// user's hero, who collects them. The view ends once every coin has arrived, or when the fight scene is gone.
class CViewDropCoins final : public CViewObject {
public:
    static constexpr float DelayDropCoin = 1.0f;
    static constexpr float Radius = 0.6f;
    static constexpr float TimeLowerLimit = 0.0f;
    static constexpr float TimeUpperLimit = 0.3f;
    static constexpr float FlyTime = 3.0f;
    static constexpr int32_t kCoinRes = 150001;

    struct Coin {
        Vector3 dropPos{0};
        float dropTime = 0;
        bool dropped = false;
        bool moveToEnd = false;
        int32_t entHid = 0;
    };

    std::string GetTypeName() const override { return "KavoGame.CViewDropCoins"; }

    /// The coins' places and times come from the engine's random numbers: they are for the eye alone.
    void Init(const std::shared_ptr<CViewObject>& obj);
    bool Update(float fTime, float fdTime) override;
    void DropCoin(Coin& coin, int32_t index);
    /// Nothing without the user's hero and its model: the coins then stay where they fell.
    void FlyCoins();
    void CheckAllCoinMoveToEnd();
    void PlaySprinkleEffect();
    void PlayCollectEffect(const std::shared_ptr<BattleEntity>& ent);

    std::weak_ptr<CViewObject> _obj;
    std::vector<Coin> _coins;
    float _time = 0;
    bool _allCoinsMoveToEnd = false;
    bool _triggerFly = false;
    bool _firstMoveToEndCoin = false;
    Vector3 RotateAngle{0, 360, 0};

private:
    void OnCoinArrived(int32_t index, const std::shared_ptr<BattleEntity>& hero);
};

}  // namespace kavo
