#pragma once

#include <cstdint>

/// The model bones that skills and effects attach to, by bind kind.
namespace kavo::SBindPont {

enum class eBindType : int32_t {
    Attack = 1,
    Blood = 2,
    Hit = 3,
    Shadow = 4,
    Shoot = 5,
    CreaturePos = 6,
    CreatureHeadPos = 7,
    Head = 8,
    Chest = 9,
    Origin = 10,
    LRHand = 11,
    ATTACK02_R = 12,
};

inline constexpr const char* ATTACK01_R = "r_attack01";
inline constexpr const char* ATTACK01_L = "l_attack01";
inline constexpr const char* ATTACK02_R = "r_attack02";
inline constexpr const char* ATTACK02_L = "l_attack02";
inline constexpr const char* LeftHand = "m_left_hand";
inline constexpr const char* RightHand = "m_right_hand";
inline constexpr const char* BLOOD = "blood";
inline constexpr const char* HIT = "hit";
inline constexpr const char* SHADOW = "Root";
inline constexpr const char* SHOOT = "shoot";
inline constexpr const char* HEAD = "m_head";
inline constexpr const char* CHEST = "chest";
inline constexpr const char* ORIGIN = "origin";

/// Null for the creature's own position, its head position and unknown kinds. The shooting kind binds to the blood
/// bone, as the effect tables expect.
inline const char* GetBindPont(int32_t type) {
    switch (type) {
        case 1:
            return ATTACK01_R;
        case 2:
        case 5:
            return BLOOD;
        case 3:
            return HIT;
        case 4:
            return SHADOW;
        case 8:
            return HEAD;
        case 9:
            return CHEST;
        case 10:
            return ORIGIN;
        case 11:
            return LeftHand;
        case 12:
            return ATTACK02_R;
        case 13:
            return RightHand;
        default:
            return nullptr;
    }
}

}  // namespace kavo::SBindPont
