/*
 * Moves a battle's start record between its structs and the byte stream, field by field and
 * without tags. The order of the calls is therefore the format: each Read must match its Write,
 * and a changed field also changes the sizes given by GetSize. Names travel as fixed 32-byte
 * fields and become strings only through NameText.
 */
#include "fight/sync/pvp_start_param.h"

#include <algorithm>

namespace kavo::KavoGame {
namespace {

// Stops at the first zero byte; a name that fills all 32 bytes has none, and the whole array is
// then taken.
std::string NameText(const PlayerName& name) {
    const auto end = std::find(name.begin(), name.end(), uint8_t{0});
    return {name.begin(), end};
}

void ReadNameBytes(JGameStream& stream, PlayerName& name) {
    name = {};
    for (uint8_t& byte : name)
        stream.ReadByte(byte);
}

uint8_t ReadByte(JGameStream& stream) {
    uint8_t value = 0;
    stream.ReadByte(value);
    return value;
}

}  // namespace

void GameParam::Write(JGameStream& stream) const {
    stream.WriteInt(id);
    stream.WriteInt(mapId);
    stream.WriteInt(randSeed);
    stream.WriteInt(authId);
    stream.WriteByte(bAidifficult);
}

void GameParam::Read(JGameStream& stream) {
    id = stream.ReadInt();
    mapId = stream.ReadInt();
    randSeed = stream.ReadInt();
    authId = stream.ReadInt();
    bAidifficult = ReadByte(stream);
}

// The fields add up to 8 + 4 + 4 + 1 + 2 + 32 = 51 bytes, the figure PVPStartParam::Read relies on
// for its size check. The remaining members keep their old values.
void PlayerData::Read(JGameStream& stream) {
    userId = stream.ReadLong();
    occ = stream.ReadInt();
    nHeadIconID = stream.ReadInt();
    bRobot = stream.ReadBool();
    wCamp = stream.ReadUShort();
    ReadNameBytes(stream, szName);
}

void PlayerData::Write(JGameStream& stream) const {
    stream.WriteLong(userId);
    stream.WriteInt(occ);
    stream.WriteInt(nHeadIconID);
    stream.WriteBool(bRobot);
    stream.WriteUShort(wCamp);
    for (const uint8_t byte : szName)
        stream.WriteByte(byte);
}

void PlayerData::SetName(std::string_view name) {
    szName = {};
    // If a three-byte character starts at index 31, name[32] is a continuation byte, so the length
    // drops from 32 to 31 and the whole character is left out.
    size_t length = std::min(name.size(), szName.size());
    // Back off continuation bytes so that the name never ends inside a character.
    if (length < name.size())
        while (length > 0 && (static_cast<uint8_t>(name[length]) & 0xC0) == 0x80)
            --length;
    std::copy_n(name.begin(), length, szName.begin());
}

void PlayerData::ReadName(std::string_view bytes, int32_t n) {
    // A refused length leaves the earlier name in place, as the field is cleared only after this
    // check.
    if (n < 1 || n > 32 || static_cast<size_t>(n) > bytes.size())
        return;
    szName = {};
    std::copy_n(bytes.begin(), n, szName.begin());
}

std::string PlayerData::GetName() const {
    return NameText(szName);
}

void PlayerDataSolo::Read(JGameStream& stream) {
    szName = {};
    szSkinID.clear();
    userId = stream.ReadLong();
    // The skin count is fixed at three and not sent, giving 8 + 12 + 4 + 1 + 2 + 32 = 59 bytes.
    for (int i = 0; i < 3; ++i)
        szSkinID.push_back(stream.ReadInt());
    nHeadIconID = stream.ReadInt();
    bRobot = stream.ReadBool();
    wCamp = stream.ReadUShort();
    ReadNameBytes(stream, szName);
}

std::string PlayerDataSolo::GetName() const {
    return NameText(szName);
}

void PVPStartParam::Read(JGameStream& stream) {
    m_isReplay = stream.ReadBool();
    gameParam.Read(stream);
    playerCount = stream.ReadInt();
    players.clear();
    // The check comes before the resize, so a false count cannot cause a huge allocation, and the
    // product is 64-bit so that it cannot overflow. A count of 3 needs 153 bytes; with 152 left,
    // players stays empty while playerCount still reads 3.
    if (playerCount < 0 || static_cast<int64_t>(playerCount) * PlayerData::GetSize() > stream.GetRest())
        return;
    players.resize(static_cast<size_t>(playerCount));
    for (PlayerData& player : players)
        player.Read(stream);
}

void PVPStartParam::Write(JGameStream& stream) const {
    stream.WriteBool(m_isReplay);
    gameParam.Write(stream);
    stream.WriteInt(playerCount);
    for (const PlayerData& player : players)
        player.Write(stream);
}

}  // namespace kavo::KavoGame
