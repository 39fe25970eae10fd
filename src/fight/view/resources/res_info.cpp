/*
 * Converts resource entries between records, a binary stream and CSV rows, and sorts asset names
 * into types by their prefix. Save and Load are mirror images, so a field added to one must go
 * into the other at the same place. On the CSV side _Load puts one shared entry into the list and
 * both maps, while _Save writes rows from the list alone.
 */
#include "fight/view/resources/res_info.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/logic/game_stream.h"
#include "base/text.h"

namespace kavo::KavoGame {
namespace {

// These are the CSV column positions, used for both reading and writing, so reordering them
// changes the file format.
enum Column : int32_t { kId, kName, kUrl, kType, kSize, kDepend, kRemark };

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWholeNames{{
    {"allresinfo", "resInfo"},
    {"allcsvinfo", "csvInfo"},
    {"static_shader", "preShaderInfo"},
}};

// The whole prefix up to its underscore is compared for equality, case included, so the order of
// the rows does not matter: "tl_x" can never match "t_".
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kPrefixTypes{{
    {"c_", "ModelInfo"},
    {"scene_", "ModelInfo"},
    {"mo_", "ModelInfo"},
    {"fight_", "panelInfo"},
    {"panel_", "panelInfo"},
    {"fx_", "effectInfo"},
    {"icon_", "IconInfo"},
    {"cfg_", "sceneCfgInfo"},
    {"lm_", "lightMapInfo"},
    {"sd_", "sceneDataInfo"},
    {"bo_", "boneInfo"},
    {"shader_", "shaderInfo"},
    {"snd_", "soundInfo"},
    {"tl_", "timelineInfo"},
    {"t_", "textureInfo"},
    {"sp_", "spineInfo"},
}};

// The text is empty both when the read fails and when the stream yields no string, so Load treats
// the two alike.
std::optional<std::string> ReadText(JGameStream& stream) {
    std::optional<std::string> text;
    return stream.ReadString(text) ? text : std::nullopt;
}

}  // namespace

const std::vector<std::string> ResInfo::MainResPrefix{
    "allresinfo", "allcsvinfo",    "alllua", "panel_", "icon_",  "fx_", "mo_", "cfg_",   "lm_", "sd_", "bo_", "shader_",
    "snd_",       "static_shader", "tl_",    "fight_", "scene_", "c_",  "C_",  "Fight_", "t_",  "sp_", "eff_"};

void ResInfo::Save(JGameStream& stream) const {
    stream.WriteString(iType);
    stream.WriteString(strUrl);
    stream.WriteString(strName);
    stream.WriteInt(nResID);
    stream.WriteInt(m_size);
    stream.WriteBool(m_bDepend);
}

bool ResInfo::Load(JGameStream& stream) {
    // Each read runs only if the one before it gave a text, and the members are assigned after the
    // last check, so a failed Load leaves the entry unchanged.
    std::optional<std::string> type = ReadText(stream);
    std::optional<std::string> url = type ? ReadText(stream) : std::nullopt;
    std::optional<std::string> name = url ? ReadText(stream) : std::nullopt;
    // An id, a size and a flag: nine bytes.
    if (!name || stream.GetRest() < 9)
        return false;
    iType = std::move(*type);
    strUrl = std::move(*url);
    strName = std::move(*name);
    nResID = stream.ReadInt();
    m_size = stream.ReadInt();
    m_bDepend = stream.ReadBool();
    return true;
}

std::string ResInfo::GetPrefixString(std::string_view name) {
    // "fight_boss_01" gives "fight_", because only the first underscore counts.
    const size_t underscore = name.find('_');
    return underscore == std::string_view::npos ? std::string() : std::string(name.substr(0, underscore + 1));
}

std::string ResInfo::PrefixString2Type(std::string_view name) {
    // Whole names go first because "static_shader" would otherwise be cut to "static_", which has
    // no row, and end as "nono".
    for (const auto& [whole, type] : kWholeNames)
        if (name == whole)
            return std::string(type);
    const std::string prefix = GetPrefixString(name);
    for (const auto& [start, type] : kPrefixTypes)
        if (prefix == start)
            return std::string(type);
    return "nono";
}

bool ResInfo::IsMainResFile(std::string_view name) {
    // Either text rules the name out wherever it stands in it, not just at the end.
    if (name.find(".meta") != std::string_view::npos || name.find(".manifest") != std::string_view::npos)
        return false;
    return std::ranges::any_of(MainResPrefix, [&](const std::string& prefix) { return name.starts_with(prefix); });
}

void AllResInfoCsv::_Load() {
    for (int32_t row = 0; row < m_csv.GetRows(); ++row) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = m_csv.GetIntData(row, kId);
        // Names are lowercased here, so a lookup by name needs lower case; the binary Load keeps a
        // name as it was written.
        info->strName = ToLower(m_csv.GetData(row, kName));
        info->strUrl = m_csv.GetData(row, kUrl);
        info->iType = m_csv.GetData(row, kType);
        info->m_size = m_csv.GetIntData(row, kSize);
        info->m_bDepend = m_csv.GetBoolData(row, kDepend);
        info->bz = m_csv.GetData(row, kRemark);
        m_lstResinfo.push_back(info);
        m_mapIDResInfo.Set(info->nResID, info);
        m_mapNameResInfo.Set(info->strName, info);
    }
}

void AllResInfoCsv::_Save() {
    CsvExWrapper::_Save();
    // This reorders the member list itself; entries with equal ids keep their relative order.
    std::ranges::stable_sort(m_lstResinfo, {}, [](const ResInfoPtr& info) { return info->nResID; });
    // An entry that is only in the maps gets no row.
    for (const ResInfoPtr& info : m_lstResinfo) {
        const int32_t row = m_csv.AddRow();
        m_csv.SetData(row, kId, std::to_string(info->nResID));
        m_csv.SetData(row, kName, info->strName);
        m_csv.SetData(row, kUrl, info->strUrl);
        m_csv.SetData(row, kType, info->iType);
        m_csv.SetData(row, kSize, std::to_string(info->m_size));
        m_csv.SetData(row, kDepend, info->m_bDepend ? "1" : "0");
        m_csv.SetData(row, kRemark, info->bz);
    }
}

void AllResInfoCsv::Clear() {
    CsvExWrapper::Clear();
    m_mapNameResInfo.Clear();
    m_lstResinfo.clear();
}

}  // namespace kavo::KavoGame
