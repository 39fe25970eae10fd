/*
 * Passes the loaded text asset's bytes to the tables, and gives false without a text asset or when
 * the tables report failure.
 */
#include "fight/view/resources/csv_list_asset.h"

#include "platform/engine/assets/asset_library.h"

namespace kavo::KavoGame {

bool CsvListAsset::OnLoadedLogic() {
    const Ref<engine::TextAsset> text = GetAsset<engine::TextAsset>();
    return text && m_tables.OnLoadedLogic(text->GetBytes());
}

}  // namespace kavo::KavoGame
