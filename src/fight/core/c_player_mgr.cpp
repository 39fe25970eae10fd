/*
 * Looks up, creates and steers the heroes in the player table of the current FightSession, which
 * also holds the master's uid, so nothing is stored here. Creating and filing are separate steps:
 * a player made by Create or CreateMaster stays invisible to Get, GetMaster and the group
 * operations until Add files it. The group operations walk the table and skip null entries.
 */
#include "fight/core/c_player_mgr.h"

#include "fight/ai/brains/c_ai_player.h"
#include "fight/config/tables/hero_tables.h"
#include "fight/core/creature_tables.h"

namespace kavo {
namespace {

constexpr int32_t kStopReason = 100;

int32_t TauntOf(const CPlayer& player) {
    const KavoGame::HeroCsvData* hero = CreatureTables::Hero(player.GetHeroID());
    return hero ? hero->TauntRatio : 0;
}

/// A non-negative index into a list of `count`.
size_t Wrap(int32_t skinId, size_t count) {
    const auto n = static_cast<int32_t>(count);
    // The remainder keeps the sign of skinId, so n is added and the remainder taken again: with n
    // = 2, skinId -3 gives -1, then 1. A count of 0 would divide by zero; both callers return
    // early on an empty list.
    return static_cast<size_t>(((skinId % n) + n) % n);
}

}  // namespace

std::shared_ptr<CPlayer> CPlayerMgr::Create(int64_t uid) {
    if (std::shared_ptr<CPlayer> filed = Get(uid))
        return filed;
    return std::make_shared<CPlayer>(uid);
}

std::shared_ptr<CMasterPlayer> CPlayerMgr::CreateMaster(int64_t uid) {
    // Set even when the uid is already filed. If that filed player is not a CMasterPlayer, the
    // cast below gives null.
    FightSession::Current().m_masterId = uid;
    if (std::shared_ptr<CPlayer> filed = Get(uid))
        return std::dynamic_pointer_cast<CMasterPlayer>(filed);
    return std::make_shared<CMasterPlayer>(uid);
}

void CPlayerMgr::Add(int64_t uid, std::shared_ptr<CPlayer> player) {
    if (!Get(uid))
        Table().Add(uid, std::move(player));
}

std::shared_ptr<CMasterPlayer> CPlayerMgr::GetMaster() {
    return std::dynamic_pointer_cast<CMasterPlayer>(Get(GetMasterId()));
}

std::shared_ptr<CPlayer> CPlayerMgr::GetPlayerByIndex(int32_t index) {
    for (const std::shared_ptr<CPlayer>& player : Table().All())
        if (player && player->GetPropNum(CREATURE_PROPID_INDEX) == index)
            return player;
    return nullptr;
}

void CPlayerMgr::ChangeFollow(KavoGame::Vector2d dir) {
    for (const std::shared_ptr<CPlayer>& player : Table().All())
        if (player && !player->IsDie() && !player->IsMaster() && player->GetAiPlayer())
            player->GetAiPlayer()->ChangeFollowPos(dir);
}

void CPlayerMgr::StopPlayerAction() {
    const std::shared_ptr<CMasterPlayer> master = GetMaster();
    // Without a living master there is no direction to copy, so nobody is stopped.
    if (!master || master->IsDie())
        return;
    for (const std::shared_ptr<CPlayer>& player : Table().All()) {
        if (!player || player == master)
            continue;
        player->StopMove(kStopReason);
        player->SetDir(master->GetDir(), false, false, 0, false);
    }
}

std::shared_ptr<CPlayer> CPlayerMgr::GetMaxTauntPlayer() {
    std::shared_ptr<CPlayer> best;
    int32_t bestTaunt = 0;
    for (const std::shared_ptr<CPlayer>& player : Table().All()) {
        if (!player)
            continue;
        const int32_t taunt = TauntOf(*player);
        // The test on best lets the first player in even with a ratio of 0. The strict comparison
        // keeps the earlier of two equals: ratios 5, 9, 9 give the second player.
        if (!best || taunt > bestTaunt) {
            best = player;
            bestTaunt = taunt;
        }
    }
    return best;
}

void CPlayerMgr::PausePlayerAi(bool isPause) {
    // The master is not left out here, unlike in ChangeFollow: its AI is paused too if it has one.
    for (const std::shared_ptr<CPlayer>& player : Table().All())
        if (player && !player->IsDie() && player->GetAiPlayer())
            player->GetAiPlayer()->IsPause = isPause;
}

Vector3 CPlayerMgr::GetFollowVecBySkinId(int32_t skinId) {
    if (mFollowVecList.empty())
        return Vector3(0);
    // With two offsets, skin 4 takes the first and skin 5 the second.
    return mFollowVecList[Wrap(skinId, mFollowVecList.size())];
}

int32_t CPlayerMgr::GetToFollowDisBySkinId(int32_t skinId) {
    if (mMaxToFollowDisList.empty())
        return 1;
    return mMaxToFollowDisList[Wrap(skinId, mMaxToFollowDisList.size())];
}

void CPlayerMgr::CleanUp() {
    Table().Clear();
    FightSession& session = FightSession::Current();
    // Clearing the table leaves these session ids untouched, so they are reset separately.
    session.m_masterId = 0;
    session.m_MerekPlayerID.clear();
}

}  // namespace kavo
