/*
 * Plays the coins that a defeated creature leaves: they appear around it one after another, spin,
 * and later fly to the user's hero. CViewDropCoins::Init draws the places and times, and Update
 * works through them on its own clock until FlyTime, when FlyCoins gives each coin a
 * CViewMoveToTarget. These movers are views of their own and report back through OnCoinArrived by
 * coin index, so _coins must keep its size and order after Init. Once the last coin has arrived,
 * Update returns false.
 */
#include "fight/view/views/c_view_drop_coins.h"

#include "fight/core/c_map.h"
#include "fight/core/c_player.h"
#include "fight/core/c_player_mgr.h"
#include "fight/view/c_effect_mgr.h"
#include "fight/view/entities/bone_entity.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/views/c_view_creature.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "platform/engine/node.h"
#include "platform/engine/random.h"
#include "platform/tween/tween.h"

namespace kavo {

namespace {

constexpr int32_t kSprinkleEffect = 330000002;
constexpr int32_t kCollectEffect = 330000004;
constexpr int32_t kMinCoins = 3;
constexpr int32_t kMaxCoins = 5;
constexpr float kSpinSeconds = 3;
constexpr Vector3 kHeroOffset{0, 1.2f, 0};
constexpr float kFlySpeed = 8;
constexpr float kArrived = 0.1f;

}  // namespace

void CViewMoveToTarget::Init(Ref<Node> trans, Ref<Node> target, Vector3 offset, float speed, float endDistance,
                             std::function<void()> endCallback) {
    _trans = std::move(trans);
    _target = std::move(target);
    _offset = offset;
    _speed = speed;
    _endDistance = endDistance;
    _endCallback = std::move(endCallback);
}

Vector3 CViewMoveToTarget::_targetPos() const {
    return _target->Position() + _offset;
}

bool CViewMoveToTarget::Update(float /*fTime*/, float fdTime) {
    if (!_target || !_trans || m_Destory)
        return false;
    // Worked out anew each frame, because the target may move. At speed 8 a frame of 0.05 seconds
    // allows a step of 0.4.
    const Vector3 goal = _targetPos();
    _trans->SetPosition(MoveTowards(_trans->Position(), goal, _speed * fdTime));
    const Vector3 left = goal - _trans->Position();
    // Compares squares, which saves the root. With an end distance of 0.1, a rest of (0.06, 0,
    // 0.07) gives 0.0085, which is not above 0.01 and counts as arrived.
    if (glm::dot(left, left) > _endDistance * _endDistance)
        return true;
    // Taken out before the call, so the callback runs at most once.
    if (const std::function<void()> arrived = std::exchange(_endCallback, nullptr))
        arrived();
    return false;
}

void CViewDropCoins::Init(const std::shared_ptr<CViewObject>& obj) {
    // Must come before PlaySprinkleEffect, which reads _obj.
    _obj = obj;
    PlaySprinkleEffect();
    // Copied now, so the landing places do not depend on the object afterwards. Without an object
    // or a move segment the coins scatter around the world origin.
    const Vector3 origin = obj && !obj->m_listMoveInfo.empty() ? obj->GetPos(0) : Vector3(0);
    const int32_t count = engine::Random::Range(kMinCoins, kMaxCoins);
    _coins.assign(static_cast<size_t>(count), {});
    for (Coin& coin : _coins) {
        const Vector2 offset = engine::Random::InsideUnitCircle() * Radius;
        // The disc's y goes into z, so the coins spread over the ground plane at the height of the
        // origin.
        coin.dropPos = origin + Vector3(offset.x, 0, offset.y);
        coin.dropTime = DelayDropCoin + engine::Random::Range(TimeLowerLimit, TimeUpperLimit);
    }
    _firstMoveToEndCoin = _allCoinsMoveToEnd = _triggerFly = false;
    _time = 0;
}

void CViewDropCoins::PlaySprinkleEffect() {
    const std::shared_ptr<CViewObject> obj = _obj.lock();
    const NewEntityPtr ent = obj ? obj->GetEnt(0) : nullptr;
    // Only a battle entity may be cast below to reach its bones.
    if (!ent || ent->GetEntityType() != eEntityType::eBattleEntity)
        return;
    // Passes the bone's position and angles and not the model, so the effect is not bound to it.
    if (const Ref<Node> bone = static_cast<BattleEntity&>(*ent).GetBone("hit"))
        CEffectMgr::CreateInstance(true)->Create(kSprinkleEffect, bone->Position(), bone->EulerAngles());
}

bool CViewDropCoins::Update(float /*fTime*/, float fdTime) {
    if (!CMapMgr::GetMainScene() || m_Destory)
        return false;
    _time += fdTime;
    // Drops come before the flight, so a coin that falls due in the frame of FlyTime already has
    // its entity handle when FlyCoins reads it.
    for (size_t i = 0; i < _coins.size(); ++i) {
        Coin& coin = _coins[i];
        if (coin.dropped || coin.dropTime > _time)
            continue;
        coin.dropped = true;
        DropCoin(coin, static_cast<int32_t>(i));
    }
    if (!_triggerFly && _time >= FlyTime) {
        _triggerFly = true;
        FlyCoins();
    }
    return !_allCoinsMoveToEnd;
}

void CViewDropCoins::DropCoin(Coin& coin, int32_t index) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_resID = kCoinRes;
    info->m_ilayer = static_cast<int32_t>(VorelLayer::eEL_Effect);
    const std::weak_ptr<CViewDropCoins> self = std::static_pointer_cast<CViewDropCoins>(shared_from_this());
    coin.entHid =
        EntityMgr::CreateInstance(true)->CreateEntity(eEntityType::eNone, info, [self, index](const NewEntityPtr& ent) {
            // The drop may have ended while the entity was loading; the coin is then left as it
            // is.
            const std::shared_ptr<CViewDropCoins> drop = self.lock();
            const Ref<Node> node = ent->GetObject();
            if (!drop || !node)
                return;
            ent->SetPos(drop->_coins[static_cast<size_t>(index)].dropPos);
            const Vector3 start = node->LocalEulerAngles();
            const Vector3 turn = drop->RotateAngle;
            // Each loop of 3 seconds adds RotateAngle to the start angles, half of it at share
            // 0.5. The tween never ends by itself; it is tied to the node so that OnCoinArrived
            // can stop it.
            tween::Start(kSpinSeconds,
                         [node, start, turn](float share) { node->SetLocalEulerAngles(start + turn * share); })
                .SetEase(tween::Ease::Linear)
                .SetLoops(tween::kEndless)
                .SetTarget(node);
            // One coin's particles serve for the whole heap.
            if (const Ref<Node> particle = node->Find("Particle"))
                particle->SetActive(index == 0);
        });
    AddEnt(coin.entHid);
}

void CViewDropCoins::FlyCoins() {
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    const auto view = master ? std::dynamic_pointer_cast<CViewCreature>(master->GetMtBase()) : nullptr;
    const std::shared_ptr<BattleEntity> hero = view ? view->GetEnt() : nullptr;
    if (!hero || !hero->GetObject())
        return;
    EntityMgr& entities = *EntityMgr::CreateInstance(true);
    const std::weak_ptr<CViewDropCoins> self = std::static_pointer_cast<CViewDropCoins>(shared_from_this());
    // Weak, so coins in flight do not keep the hero's model alive.
    const std::weak_ptr<BattleEntity> weakHero = hero;
    for (size_t i = 0; i < _coins.size(); ++i) {
        const NewEntityPtr coin = entities.GetEnity(_coins[i].entHid);
        const auto mover = CViewObjectMgr::Create<CViewMoveToTarget>();
        mover->Init(coin ? coin->GetObject() : nullptr, hero->GetObject(), kHeroOffset, kFlySpeed, kArrived,
                    [self, weakHero, index = static_cast<int32_t>(i)] {
                        if (const std::shared_ptr<CViewDropCoins> drop = self.lock())
                            drop->OnCoinArrived(index, weakHero.lock());
                    });
    }
}

void CViewDropCoins::OnCoinArrived(int32_t index, const std::shared_ptr<BattleEntity>& hero) {
    Coin& coin = _coins[static_cast<size_t>(index)];
    coin.moveToEnd = true;
    if (const NewEntityPtr ent = EntityMgr::CreateInstance(true)->GetEnity(coin.entHid); ent && ent->GetObject())
        tween::Kill(ent->GetObject());
    // The exchange comes first in the test, so the first arrival uses up the effect even if the
    // hero has gone: four coins give one effect at most.
    if (!std::exchange(_firstMoveToEndCoin, true) && hero)
        PlayCollectEffect(hero);
    CheckAllCoinMoveToEnd();
}

void CViewDropCoins::CheckAllCoinMoveToEnd() {
    // With four coins the first three arrivals leave this false; the fourth makes it true and the
    // next Update ends the view.
    _allCoinsMoveToEnd = std::all_of(_coins.begin(), _coins.end(), [](const Coin& coin) { return coin.moveToEnd; });
}

void CViewDropCoins::PlayCollectEffect(const std::shared_ptr<BattleEntity>& ent) {
    CEffectMgr::CreateInstance(true)->Create(kCollectEffect, ent, "hit", nullptr, 1);
}

}  // namespace kavo
