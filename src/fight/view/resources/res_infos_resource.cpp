/*
 * Reads the binary resource table into one static table and answers lookups by id or name from it.
 * OnLoadedLogic hands the text asset's bytes to Read, which refills both maps. Entries are shared
 * pointers, so one handed out earlier stays valid after a refill.
 */
#include "fight/view/resources/res_infos_resource.h"

#include "base/console.h"
#include "base/immortal.h"
#include "base/logic/game_stream.h"

namespace kavo::KavoGame {

AllResInfoCsv& ResInfosResource::Table() {
    // The entries outlive every fight start: later loads look them up.
    static Immortal<AllResInfoCsv> m_csv;
    return *m_csv;
}

bool ResInfosResource::OnLoadedLogic() {
    const Ref<engine::TextAsset> text = GetAsset<engine::TextAsset>();
    return text && Read(text->GetBytes());
}

bool ResInfosResource::Read(const Bytes& bytes) {
    // Leaving before the maps are cleared keeps the previous table when there are no bytes.
    if (bytes.empty())
        return false;
    AllResInfoCsv& table = Table();
    table.m_mapIDResInfo.Clear();
    table.m_mapNameResInfo.Clear();
    JGameStream stream(std::make_shared<Bytes>(bytes));
    const int32_t count = stream.ReadInt();
    for (int32_t index = 0; index < count; ++index) {
        auto info = std::make_shared<ResInfo>();
        // Entries vary in length and carry no length of their own, so after a broken one the start
        // of the next cannot be found.
        if (!info->Load(stream)) {
            console::LogError("资源表文件已损坏：第" + std::to_string(index) + "项不完整，之后的资源没有加载");
            break;
        }
        // A repeated id skips the name map too: after 5 "a", an entry 5 "b" is found neither by id
        // nor by name.
        if (!table.m_mapIDResInfo.TryAdd(info->nResID, info)) {
            console::LogError("重复的资源ID---" + std::to_string(info->nResID));
            continue;
        }
        // An entry without a name can be reached by its id only.
        if (!info->strName.empty())
            table.m_mapNameResInfo.TryAdd(info->strName, info);
    }
    stream.Close();
    m_byte = {};
    return !table.m_mapIDResInfo.empty();
}

ResInfoPtr ResInfosResource::GetResInfo(int32_t id) {
    if (const ResInfoPtr* info = Table().m_mapIDResInfo.Find(id))
        return *info;
    console::LogError("无法获取资源:" + std::to_string(id));
    return nullptr;
}

ResInfoPtr ResInfosResource::GetResInfo(std::string_view name) {
    if (const ResInfoPtr* info = Table().m_mapNameResInfo.Find(name))
        return *info;
    console::LogError("无法获取资源:" + std::string(name));
    return nullptr;
}

}  // namespace kavo::KavoGame
