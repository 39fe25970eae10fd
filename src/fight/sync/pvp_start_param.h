#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/logic/game_stream.h"

/// The start record of a battle: its game parameters and its players.
namespace kavo::KavoGame {

/// The game parameters of a fight, 17 bytes on the wire.
struct GameParam {
    /// Below 1: single-player.
    int32_t id = 0;
    int32_t mapId = 0;
    int32_t randSeed = 0;
    int32_t authId = 0;
    uint8_t bAidifficult = 0;

    void Write(JGameStream& stream) const;
    void Read(JGameStream& stream);
};

/// A player's name as the wire holds it: UTF-8, zero-padded to 32 bytes.
using PlayerName = std::array<uint8_t, 32>;

/// One participant; only the first six fields travel, in 51 bytes.
struct PlayerData {
    static constexpr int32_t GetSize() { return 51; }

    int64_t userId = 0;
    int32_t occ = 0;
    int32_t nHeadIconID = 0;
    bool bRobot = false;
    uint16_t wCamp = 0;
    PlayerName szName{};
    int32_t starNum = 0;
    int32_t curLevel = 0;
    int32_t mIndex = 0;
    std::vector<int32_t> skillLv;

    void Read(JGameStream& stream);
    void Write(JGameStream& stream) const;
    /// A name longer than the field is cut at the last character that fits whole.
    void SetName(std::string_view name);
    /// Only for 1 to 32 bytes.
    void ReadName(std::string_view bytes, int32_t n);
    std::string GetName() const;
};

/// A participant with skins in place of an occupation, 59 bytes on the wire.
struct PlayerDataSolo {
    static constexpr int32_t GetSize() { return 59; }

    int64_t userId = 0;
    std::vector<int32_t> szSkinID;
    int32_t nHeadIconID = 0;
    bool bRobot = false;
    uint16_t wCamp = 0;
    PlayerName szName{};

    void Read(JGameStream& stream);
    std::string GetName() const;
};

struct PVPStartParam {
    bool m_isTutorial = true;
    bool m_isReplay = false;
    GameParam gameParam;
    int32_t playerCount = 0;
    std::vector<PlayerData> players;

    /// A count that the rest of the data cannot hold reads no records.
    void Read(JGameStream& stream);
    /// Every record of `players`, whatever `playerCount` says.
    void Write(JGameStream& stream) const;
};

}  // namespace kavo::KavoGame
