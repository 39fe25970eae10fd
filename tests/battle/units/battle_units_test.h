/*
 * Builds a small battle that tests can fill with units and step through frame by frame. The
 * constructor sets up a path grid, the scene manager with its config and map, a recorder for
 * messages to the scripts, and one effect that stands for all effect names. Add then places a unit
 * of any class and enters it in the troop list of its side. Tests read results from the units, the
 * manager or the recorded messages.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/battle_test.h"
#include "battle/controller/battle_scene_mgr.h"
#include "battle/data/rts_battle_config.h"
#include "battle/data/rts_battle_util.h"
#include "battle/data/rts_effect_mgr.h"
#include "core/bus/msg_manager.h"
#include "platform/engine/node.h"

namespace kavo::battle {

/// A unit that only counts its deaths.
class Post : public AICharacterBase {
public:
    // Counts each call before passing it on, so a test can tell one death from two even though the
    // unit looks the same afterwards.
    void Die() override {
        ++m_deaths;
        AICharacterBase::Die();
    }
    int32_t m_deaths = 0;
};

// Base of the unit tests, also used directly by tests that need nothing more.
class BattleUnitsTest : public test::BattleTest {
protected:
    BattleUnitsTest() {
        // 100 nodes of 0.992 make 99.2 a side, and the centre at 49.6 puts the grid's corner at
        // the origin.
        Build(R"({"name": "graph", "components": [{"type": "PathGrid", "width": 100, "depth": 100,
            "node_size": 0.99200004, "center": [49.6, 0, 49.6]}]})");
        m_root = Node::Create("battle");
        Node::Create("effect_root", m_root);
        Node::Create("bullet_root", m_root);
        m_mgr = m_root->AddComponent<BattleSceneMgr>();
        // The config is set before Init. Its hit point offsets are all 0, so shots do not scatter
        // at random and results repeat.
        m_mgr->BattleConfig = RTSBattleConfig::Parse(
            R"({"solider_rotate_speed": 3600, "hitted_point_offset_limit": [0, 0, 0, 0],
                "troop_start_floor_limit": 0, "troop_start_upper_limit": 0})");
        m_mgr->Init();
        m_mgr->InitAStarMap(20001);
        m_mgr->m_scene_state = EnumSceneState::Normal;
        // Each message is kept as its key, a space and its text, so Count can also match the start
        // of the text.
        MsgManager::SetMsgToLuaCbk(
            [this](std::string key, std::string text) { m_notices.push_back(key + " " + text); });
        AddResource("3dui/high/effects/RTSBattle/fx_any.node.json", R"({"name": "fx_any"})");
        m_effects =
            Build(R"({"name": "effects", "components": [{"type": "RTSEffectMgr"}]})")->GetComponent<RTSEffectMgr>();
        std::string names;
        for (const char* name : kEffectNames)
            names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
        // Every name in kEffectNames maps to the single effect fx_any, so units and skills find a
        // record for the effects they ask for.
        m_effects->InitFromText(R"({"effect": [{"name": "fx_any", "duration": 1, "delay": 0.25, "mapping": [)" + names +
                                "]}]}");
        Step();
        // Set after the first frame, which would judge a field without troops.
        m_mgr->m_battle_state = EnumBattleState::Start;
    }

    // Counts messages over the whole test, since m_notices is never emptied here.
    int32_t Count(std::string_view prefix) const {
        int32_t n = 0;
        for (const std::string& notice : m_notices)
            n += notice.starts_with(prefix) ? 1 : 0;
        return n;
    }

    // A name missing from this list has no effect record unless a test loads its own.
    static constexpr const char* kEffectNames[] = {"bullet_tower_8_G",
                                                   "attack_tower_8_G",
                                                   "rts_building_damage_8",
                                                   "rts_building_damage_13",
                                                   "explode_building_1",
                                                   "explode_landmine",
                                                   "skill_4",
                                                   "skill_6",
                                                   "tombstone",
                                                   "taunted_effect",
                                                   "onshield",
                                                   "onpalsy",
                                                   "bomb_decrease_troop_damage_1",
                                                   "skill_7",
                                                   "solider_add_atk_speed",
                                                   "onheal"};

    // Makes a standing unit of one cell with attack range 1 and an attack each second. Mines and
    // buildings land in the troop list too, so callers must move them to their own list.
    template <class Unit>
    Ref<Unit> Add(int32_t cell, EnumAICharacterType type, bool attacker, int32_t hp, int32_t atk,
                  float move_speed = 0) {
        const Ref<Node> node = Node::Create("unit", m_root);
        // Troop tests look up "skin/bone" below the unit, so both nodes must exist before the
        // component is added.
        Node::Create("bone", Node::Create("skin", node));
        node->SetPosition(RTSBattleUtil::GetPosition(cell));
        const Ref<Unit> unit = node->template AddComponent<Unit>();
        unit->SetBattleSceneMgr(m_mgr);
        unit->SetAStarMap(m_mgr->NavigateMap());
        unit->SetID(m_mgr->GetAssignedID());
        unit->SetCharacterType(type);
        unit->SetIsAttacker(attacker);
        unit->SetMaxHP(hp);
        unit->SetAtk(atk);
        unit->SetAttackRange(1);
        unit->SetWidth(1);
        unit->SetHeight(1);
        unit->SetAttackInterval(1);
        unit->SetMoveSpeed(move_speed);
        unit->SetWalkSpeed(move_speed);
        // Counters count in 10000ths, so these leave damage unchanged against the kinds they
        // cover.
        unit->SetTroopCounter({10000, 10000, 10000, 10000});
        unit->SetCanBeAttackedTarget(true);
        // Init comes after the setters, so that it finds the manager, the map and the figures in
        // place.
        unit->Init();
        unit->m_can_update = true;
        (attacker ? m_mgr->m_attacker_troop_list : m_mgr->m_defender_troop_list).push_back(unit);
        return unit;
    }

    Ref<Node> m_root;
    Ref<BattleSceneMgr> m_mgr;
    Ref<RTSEffectMgr> m_effects;
    // Messages sent to the scripts, in order of arrival.
    std::vector<std::string> m_notices;
};

}  // namespace kavo::battle
