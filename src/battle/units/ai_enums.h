/*
 * Fixes the numbers by which units, their states, buildings, damage, attacks and skills are told
 * apart, each value written out so that inserting a name does not shift the others.
 */
#pragma once

#include <cstdint>

#include "base/enum_names.h"

/// The vocabularies of the island battle's units.
namespace kavo::battle {

// `TroopEnd` parts the moving kinds, 1 to 6, from the standing ones, 8 and up, so a new troop kind
// needs a number below it. No kind has the number 0.
KAVO_ENUM(EnumAICharacterType, Solider = 1, Rider = 2, Tank = 3, Plane = 4, Rocket = 5, ArmoredVehicle = 6,
          TroopEnd = 7, Tower = 8, Building = 9, Barrier = 10, Wall = 11, OilDrum = 12, Bush = 13, LandMine = 14);

KAVO_ENUM(EnumAICharacterState, Idle = 0, Gather = 1, Patrol = 2, Move = 3, Attack = 4, Retreat = 5, Stop = 6, Win = 7,
          Die = 8);

// The numbers have gaps, so they cannot serve as a dense index.
KAVO_ENUM(EnumAIBuildingType, Warehouse = 2, Camp = 4, SoliderTower = 8, TankTower = 9, PlaneTower = 10,
          GeneralTower1 = 11, Bush1 = 19, Tree1 = 21, Bush2 = 22, Tree2 = 24, GeneralTower2 = 25, GeneralTower3 = 26,
          Tree3 = 27, Bush4 = 28, Tree4 = 30, Bush5 = 31, Tree5 = 33);

KAVO_ENUM(EnumDamageType, Single = 0, Range = 1);
KAVO_ENUM(EnumAttackType, None = 0, Bullet = 1, Cannon = 2, Laser = 3);
KAVO_ENUM(EnumOnattackType, Metal = 1, Soil = 2, Human = 3);
KAVO_ENUM(EnumSoliderTinyAdjustPos, NonAdjust = 0, Left = 1, Right = 2, Forward = 3, Backward = 4);
KAVO_ENUM(EnumCommanderType, Fighter = 0, Ranger = 1, Rider = 2);

/// The battle skills by kind.
KAVO_ENUM(EnumAISkillType, Cannon = 0, Palsy = 1, Heal = 2, Shield = 3, Missle = 4, Signal = 5, TauntEnemy = 6,
          SoliderAddAtkSpeed = 7, TankAddAtkSpeed = 8, PlaneAddAtkSpeed = 9);

}  // namespace kavo::battle
