/*
 * Looks up texts by calling one Lua function and keeps the answers in a separate map for each
 * document. A table row leads to list positions, these lead to names, and the lookup by names
 * readies the function, tries the cache and only then calls the script. `GetLabelForce` takes the
 * last road without reading or filling the cache. The function, the script state it came from and
 * the cached texts sit together in one static `State`.
 */
#include "fight/ui/bridge/fg_docm_data.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "base/immortal.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/text_tables.h"
#include "fight/view/fight_settings.h"
#include "platform/script/function.h"
#include "platform/script/state.h"
#include "resources/script/lua_manager.h"

namespace kavo::FGDocmData {
namespace {

// The order matters: indices from the text table are positions in these two lists. `DocIndex` 1
// with `FieldIndex` 0 reads "name" of "doc_guider".
constexpr std::array<std::string_view, 2> DocList = {"doc_fightgame", "doc_guider"};
constexpr std::array<std::string_view, 2> FieldList = {"name", "content"};

struct State {
    /// Document -> (field, id) -> text.
    std::map<std::string, std::map<std::pair<std::string, int32_t>, std::string>, std::less<>> _docDataDict;
    // None until `InitLuaFunction` first asks for it. A present value may still hold an empty
    // function, hence the double test in `GetLabelFromLua`.
    std::optional<script::Function> _getLabelLuaFunc;
    /// The script state the function belongs to; a new state needs the function again.
    std::weak_ptr<script::State> owner;
};

State& Data() {
    static Immortal<State> state;
    return *state;
}

/// A fight run as its own scene has no scripts to ask.
bool OwnScene() {
    const FightSettings* settings = HostSettings();
    return settings && settings->isFightScene;
}

}  // namespace

void Init() {
    Data() = State();
}

// True means that a script state exists and was asked, not that it knows the function.
bool InitLuaFunction() {
    if (OwnScene())
        return false;
    const std::shared_ptr<script::State> lua = LuaManager::GameLua();
    if (!lua)
        return false;
    State& data = Data();
    // `lock()` gives null for a state that is gone, which never equals the live `lua`, so the
    // function is fetched again. Cached texts survive such a change; only `Init` drops them all.
    if (!data._getLabelLuaFunc || data.owner.lock() != lua) {
        data._getLabelLuaFunc = lua->GetFunction("DataDocm.GetFieldCustom");
        data.owner = lua;
    }
    return true;
}

// Does not fetch the function itself: before the first successful `InitLuaFunction` the answer is
// empty.
std::string GetLabelFromLua(std::string_view doc_name, int32_t doc_id, std::string_view field_name) {
    const std::optional<script::Function>& function = Data()._getLabelLuaFunc;
    if (OwnScene() || !function || !*function)
        return {};
    const std::vector<Value> results = function->Call(std::string(doc_name), doc_id, std::string(field_name), true);
    return results.empty() ? std::string() : results.front().To<std::string>();
}

std::string GetLabel(std::string_view doc_name, std::string_view field_name, int32_t docId) {
    // Comes before the cache, so even a cached text is withheld while there is no script state.
    if (!InitLuaFunction())
        return {};
    auto& documents = Data()._docDataDict;
    auto document = documents.find(doc_name);
    if (document == documents.end())
        document = documents.emplace(std::string(doc_name), decltype(document->second)()).first;
    auto& cache = document->second;
    std::pair<std::string, int32_t> key(std::string(field_name), docId);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    std::string text = GetLabelFromLua(doc_name, docId, field_name);
    // With 50 texts held, a 51st key empties the map and leaves one entry. The script has been
    // asked by then, and other documents keep theirs.
    if (static_cast<int32_t>(cache.size()) >= MAX_NUM)
        cache.clear();
    // An empty answer is cached too and is repeated until the cache is emptied.
    cache.emplace(std::move(key), text);
    return text;
}

std::optional<std::string> GetLabel(int32_t docIndex, int32_t fieldIndex, int32_t docId) {
    if (docIndex < 0 || docIndex >= static_cast<int32_t>(DocList.size()) || fieldIndex < 0 ||
        fieldIndex >= static_cast<int32_t>(FieldList.size()))
        return std::nullopt;
    return GetLabel(DocList[static_cast<size_t>(docIndex)], FieldList[static_cast<size_t>(fieldIndex)], docId);
}

// A missing table, a missing row and a position outside the lists all give none; a text the
// scripts cannot supply gives an empty string instead.
std::optional<std::string> GetLabelByCfg(int32_t index) {
    const auto* table = KavoGame::CsvMgr::Find<KavoGame::CsvTextInfoCfg>(KavoGame::eAC_CsvTextInfoCfg);
    const KavoGame::TextCsvData* row = table ? table->GetData(index) : nullptr;
    if (!row)
        return std::nullopt;
    return GetLabel(row->DocIndex, row->FieldIndex, row->TextIndex);
}

std::string GetLabelForce(std::string_view doc_name, std::string_view field_name, int32_t docId) {
    return InitLuaFunction() ? GetLabelFromLua(doc_name, docId, field_name) : std::string();
}

int32_t CachedCount(std::string_view doc_name) {
    const auto& documents = Data()._docDataDict;
    const auto document = documents.find(doc_name);
    return document == documents.end() ? 0 : static_cast<int32_t>(document->second.size());
}

}  // namespace kavo::FGDocmData
