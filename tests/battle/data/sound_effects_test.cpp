/*
 * Plays battle sounds and shows battle effects from small tables given as text, checking limits,
 * spacing, pooling and timed removal. The base fixture registers the clips and then starts the
 * services; the effects fixture adds its own objects and table on top. Sounds are observed through
 * the audio sources on the manager's node, effects through the node handed to a callback. That
 * callback can run in a later frame, so most loads are waited for with RunUntil.
 */
#include "app/manager.h"
#include "battle/data/rts_battle_sound_mgr.h"
#include "battle/data/rts_effect_mgr.h"
#include "core/config/config_util.h"
#include "game_support/game_test.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"
#include "resources/audio/sound_manager.h"
#include "resources/facade/res_mgr.h"
#include "resources/legacy/resource_manager.h"
#include "support/sounds.h"

namespace kavo::battle {
namespace {

class BattleServicesTest : public test::GameTest {
protected:
    BattleServicesTest() {
        // The loop variable is a std::string so that the path can be joined with +, which two
        // string literals do not allow. "boom_" is registered as a clip of its own because a
        // building without a size word asks for exactly that name.
        for (const std::string name : {"shot_a", "die_a", "die_b", "dub_a", "dub_b", "boom_mid", "boom_"})
            AddResource("music/" + name + ".wav", test::WavFile(2));
        ConfigUtil::Init();
        // Silence and Playing look for audio sources on this node, so it has to be in place before
        // a sound is played.
        Manager::SetManagerObj(Node::Create("ManagerHelper"));
        ResourceManager::Init();
        ResMgr::Init();
        SoundManager::Init();
    }
    // The sound manager is used through static calls, so its table and counts would carry over
    // into the next test. UnInit also has to bear being called when nothing is loaded: one test
    // has already called it, and the effect tests load no sounds.
    ~BattleServicesTest() override { RTSBattleSoundMgr::UnInit(); }

    // Ends the sound but not the attack: a tower silenced this way still counts towards its type's
    // limit until TowerStopAttack is called.
    static void Silence(const std::string& clip) {
        for (const auto source : Manager::GetManagerObj()->GetComponents<engine::AudioSource>())
            if (source->Clip()->Name() == clip)
                SoundManager::StopAudioSource(source);
    }

    static int32_t Playing(const std::string& clip) {
        int32_t count = 0;
        for (const auto source : Manager::GetManagerObj()->GetComponents<engine::AudioSource>())
            count += source->IsPlaying() && source->Clip()->Name() == clip;
        return count;
    }
};

TEST_F(BattleServicesTest, TowerShotsOfATypeStayUnderTheirLimit) {
    RTSBattleSoundMgr::InitFromText(R"({"tower": [{"id": 8, "attack": {"shot": ["shot_a"], "upper_limit": 2}}]})");
    RTSBattleSoundMgr::PlayTowerAttackSound(8, 1, EnumRTSBattleAttackSoundType::Shot);
    RTSBattleSoundMgr::PlayTowerAttackSound(8, 2, EnumRTSBattleAttackSoundType::Shot);
    Silence("shot_a");
    // Towers 1 and 2 fill the limit of 2. The third is refused although nothing is sounding any
    // more, because the limit counts attacking towers, not audible clips.
    RTSBattleSoundMgr::PlayTowerAttackSound(8, 3, EnumRTSBattleAttackSoundType::Shot);
    EXPECT_EQ(Playing("shot_a"), 0);
    // A tower already counted always sounds; one that stops makes room.
    RTSBattleSoundMgr::PlayTowerAttackSound(8, 1, EnumRTSBattleAttackSoundType::Shot);
    EXPECT_EQ(Playing("shot_a"), 1);
    RTSBattleSoundMgr::TowerStopAttack(8, 2);
    // Clears the shot of tower 1, so that the one clip counted below can only come from tower 3.
    Silence("shot_a");
    RTSBattleSoundMgr::PlayTowerAttackSound(8, 3, EnumRTSBattleAttackSoundType::Shot);
    EXPECT_EQ(Playing("shot_a"), 1);
    // A tower type missing from the table is an error, not silence.
    EXPECT_THROW(RTSBattleSoundMgr::PlayTowerAttackSound(9, 1, EnumRTSBattleAttackSoundType::Shot), Error);
}

TEST_F(BattleServicesTest, DeathsAreSpacedByKindAndVoiceLinesNeverOverlap) {
    // A probability of 1 takes chance out of the death sounds, so a missing one can only be due to
    // the interval.
    RTSBattleSoundMgr::InitFromText(R"({"troop": [
        {"id": 1, "die": {"music": ["die_a"], "probability": 1}, "send_troop": ["dub_a"], "retreat": ["dub_b"]},
        {"id": 3, "die": {"music": ["die_b"], "probability": 1}}],
        "const_number": {"die_music_interval": {"solider_rocket": 5, "heli_tank": 5, "building": 1}}})");
    RTSBattleSoundMgr::PlayTroopDieSound(EnumAICharacterType::Solider);
    Silence("die_a");
    // One second is well inside the interval of 5. As the first clip was silenced, any die_a still
    // playing would be a new one.
    RunFor(1);
    RTSBattleSoundMgr::PlayTroopDieSound(EnumAICharacterType::Solider);
    EXPECT_EQ(Playing("die_a"), 0);
    // Tanks have an interval of their own, so the soldier's death a second ago does not hold this
    // sound back.
    RTSBattleSoundMgr::PlayTroopDieSound(EnumAICharacterType::Tank);
    EXPECT_EQ(Playing("die_b"), 1);

    RTSBattleSoundMgr::PlaySendTroopSound(EnumAICharacterType::Solider);
    EXPECT_TRUE(RTSBattleSoundMgr::IsDubPlaying());
    // The send line is still playing, so the retreat line is dropped.
    RTSBattleSoundMgr::PlayTroopRetreatSound(EnumAICharacterType::Solider);
    EXPECT_EQ(Playing("dub_b"), 0);
    EXPECT_FALSE(RTSBattleSoundMgr::PlayDub(""));

    // Without a building table the explosion has no size word.
    RTSBattleSoundMgr::PlayBuildingDieSound(4);
    EXPECT_EQ(Playing("boom_"), 1);
    RTSBattleSoundMgr::UnInit();
    EXPECT_FALSE(RTSBattleSoundMgr::IsLoaded());
}

TEST_F(BattleServicesTest, AFallenBuildingLeavesRuinsAndABlastThatAreDrawn) {
    const Ref<RTSEffectMgr> effects =
        Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})")->GetComponent<RTSEffectMgr>();
    Step();
    const Ref<Node> field = Node::Create("field");
    // The ruins of a building and of the main base, and the blast of each explosion kind of the shipped table.
    for (const std::string name : {"rts_building_damage_8", "rts_building_damage_13", "explode_building_1",
                                   "explode_building_2", "explode_building_3"}) {
        // Declared anew for each name; a node left from the previous round would end the wait at
        // once.
        Ref<Node> shown;
        effects->GetEffect(name, field, false, [&shown](Ref<Node> node) { shown = node; });
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(shown); })) << name;
        // Looks through the children as well, so it fails for an effect that loads but has no mesh
        // to draw.
        EXPECT_TRUE(shown->GetComponentInChildren<engine::MeshRenderer>()) << name;
    }
}

// Sets up three objects and the names that lead to them. Callers ask for a name under "mapping",
// while pools are kept under the object's own name, so "onheal" and "ring_b" share one. fx_once
// has no "reusability" and is destroyed instead of pooled.
class EffectsTest : public BattleServicesTest {
protected:
    EffectsTest() {
        for (const std::string name : {"fx_ring", "fx_bullet", "fx_once"})
            AddResource("3dui/high/effects/RTSBattle/" + name + ".node.json", R"({"name": ")" + name + R"("})");
        m_mgr = Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})")->GetComponent<RTSEffectMgr>();
        m_mgr->InitFromText(R"({"effect": [
            {"name": "fx_ring", "duration": 1, "reusability": true, "mapping": ["onheal", "ring_b"]},
            {"name": "fx_bullet", "duration": 0.5, "reusability": true, "mapping": ["bullet_a"]},
            {"name": "fx_once", "duration": 1, "delay": 0.25, "mapping": ["boom"]}]})");
        m_parent = Node::Create("parent");
    }

    // Returns what the callback has delivered by the time GetEffect returns. Use it just for
    // effects that arrive within the call, as bullet_a does: the callback refers to a local that
    // is gone afterwards.
    Ref<Node> Get(const std::string& name, std::optional<int32_t> id = std::nullopt, bool timed = false) {
        Ref<Node> got;
        m_mgr->GetEffect(name, m_parent, timed, [&got](Ref<Node> node) { got = node; }, id);
        return got;
    }

    Ref<RTSEffectMgr> m_mgr;
    Ref<Node> m_parent;
};

TEST_F(EffectsTest, AFileThatMapsANameTwiceLeavesTheEffectsAsTheyWere) {
    EXPECT_THROW(m_mgr->InitFromText(R"({"effect": [{"name": "fx_ring", "duration": 1, "mapping": ["onheal"]},
        {"name": "fx_once", "duration": 1, "mapping": ["onheal"]}]})"),
                 FormatError);
    // The rejected table named fx_ring and fx_once alone. That bullet_a still resolves and three
    // entries remain shows that a table is checked in full before it replaces the old one.
    EXPECT_TRUE(Get("bullet_a"));
    EXPECT_EQ(m_mgr->m_effect_config.effect.size(), 3u);
}

TEST_F(EffectsTest, NamesThatShareAnObjectShareItsPool) {
    Step();
    EXPECT_EQ(RTSEffectMgr::Instance(), m_mgr);
    Ref<Node> first = Get("bullet_a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), m_parent);
    m_mgr->DestoryEffect(first);
    EXPECT_EQ(m_mgr->PoolCount("fx_bullet"), 1);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Get("bullet_a"), first);
    // The call above emptied the pool, so this one has to make a new node.
    EXPECT_NE(Get("bullet_a"), first);

    // Other names load in a later frame.
    Ref<Node> ring;
    // The optional id goes into the node's name in brackets, 12 giving "effect_onheal[12]";
    // without one the brackets are left out.
    m_mgr->GetEffect("onheal", m_parent, false, [&ring](Ref<Node> node) { ring = node; }, 12);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ring); }));
    EXPECT_EQ(ring->Name(), "effect_onheal[12]");
    m_mgr->DestoryEffect(ring);
    Ref<Node> again;
    m_mgr->GetEffect("ring_b", m_parent, false, [&again](Ref<Node> node) { again = node; });
    // No wait is needed this time: a pooled node is delivered within the call, and it is renamed
    // after the name asked for now.
    EXPECT_EQ(again, ring);
    EXPECT_EQ(again->Name(), "effect_ring_b");
}

TEST_F(EffectsTest, TimedRemovalsPoolOrDestroyAndAnUnknownNameShowsNothing) {
    Ref<Node> bullet = Get("bullet_a", std::nullopt, true);
    // Just past the bullet's duration of 0.5, after which the timed removal has put it into its
    // pool.
    RunFor(0.6);
    EXPECT_EQ(m_mgr->PoolCount("fx_bullet"), 1);
    Ref<Node> boom;
    m_mgr->GetEffect("boom", m_parent, true, [&boom](Ref<Node> node) { boom = node; });
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(boom); }));
    RunFor(1.1);
    // A Ref tests false once its node is destroyed, which tells this removal from the pooling of
    // the bullet.
    EXPECT_FALSE(boom);
    EXPECT_EQ(m_mgr->GetEffectDelay("boom"), 0.25f);

    bool called = false;
    m_mgr->GetEffect("nothing", m_parent, false, [&called](Ref<Node>) { called = true; });
    // For an unknown name the callback is not run at all, not even with an empty node, so a caller
    // must not wait for it.
    EXPECT_FALSE(called);
    EXPECT_THAT(m_log.Lines(), testing::Contains(testing::HasSubstr("effect not exist!!!your name is nothing")));
    m_mgr->ClearEffects();
    Step();
    // The bullet was lying in the pool, so clearing destroys pooled nodes too and does not just
    // forget them.
    EXPECT_FALSE(bullet);
    EXPECT_EQ(m_mgr->PoolCount("fx_bullet"), 0);
}

}  // namespace
}  // namespace kavo::battle
