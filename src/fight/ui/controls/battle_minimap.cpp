/*
 * Runs the minimap in step with the panel's life. MapInit finds the nodes, measures them and
 * subscribes to the logic's events; MapInitData then reads the running map's origin, world size
 * and sprite from the tables; RefreshMap moves the view with the master. The monster icons and the
 * master's arrow share GetMapLocalPos, which needs the image size from MapInit and the table
 * values from MapInitData, so that order has to hold.
 */
#include <cmath>

#include "base/console.h"
#include "base/parse.h"
#include "fight/config/tables/csv_mgr.h"
#include "fight/config/tables/map_tables.h"
#include "fight/config/tables/show_tables.h"
#include "fight/core/c_map.h"
#include "fight/core/c_player_mgr.h"
#include "fight/sync/fg_event_system_mgr.h"
#include "fight/ui/controls/ui_panel_battle_control.h"
#include "fight/view/entities/texture_mgr.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"

// The minimap of the battle controls: a masked map image that scrolls so that the master's arrow stays in the middle,
// and an icon for each monster that the logic reports.
namespace kavo {
namespace {

// A missing node or one without a RectTransform counts as size zero, which puts every position
// that GetMapLocalPos works out at the image's origin.
Vector2 RectSize(const Ref<Node>& node) {
    const Ref<canvas::RectTransform> rect = node ? node->GetComponent<canvas::RectTransform>() : nullptr;
    return rect ? rect->Size() : Vector2(0);
}

}  // namespace

// Both dictionaries are emptied first, because the templates and icon copies in them belong to the
// nodes of an earlier set-up. The two listeners added at the end are taken off again in OnDestroy
// with the same object and method pairs.
void UIPanelBattleControl::MapInit() {
    MapIconDic.Clear();
    instantMapIconDic.Clear();
    const Ref<Node> mask = m_root->Find("panel/dynamic/Map/Mask");
    MaskSize = RectSize(mask);
    MapImage = m_root->Find("panel/dynamic/Map/Mask/MapImage");
    MiniMapImage = MapImage ? MapImage->GetComponent<canvas::Image>() : nullptr;
    MapImageSize = RectSize(MapImage);
    mainPlayerIcon = MapImage ? MapImage->Find("PlayerIcon") : nullptr;
    if (const Ref<Node> templates = MapImage ? MapImage->Find("IconTemplateRoot") : nullptr) {
        for (const Ref<Node>& child : templates->Children()) {
            // A template's node name is its key: a child named "3" serves the objects whose
            // ObjectType is 3.
            const std::optional<int32_t> type = TryParseInt(child->Name());
            if (!type) {
                console::LogError("IconTemplateRoot下的节点名不为整数");
                continue;
            }
            // Of two templates with one number the first holds.
            MapIconDic.TryAdd(*type, child);
        }
    }
    FG_EventSystemMgr* bus = FG_EventSystemMgr::Instance();
    const Ref<UIPanelBattleControl> self(this);
    bus->AddListener(FG_GameEvent::MiniMapInfo, {self, &UIPanelBattleControl::OnMiniMapInfo});
    bus->AddListener(FG_GameEvent::ExitFightGame, {self, &UIPanelBattleControl::OnExitFightGame});
}

void UIPanelBattleControl::MapInitData() {
    // The flag goes up before the table look-ups, so RefreshMap runs even on a map without a row.
    isInitMiniMap = true;
    const std::shared_ptr<CMap> map = CMapMgr::Get();
    if (!map)
        return;
    const auto* maps = KavoGame::CsvMgr::Find<KavoGame::CsvMapCfg>(KavoGame::eAC_CsvMapCfg);
    const KavoGame::MapListCsvInfo* row = maps ? maps->GetMapInfoCSV(map->GetSceneId()) : nullptr;
    if (!row)
        return;
    MiniMapOriginalPoint = Vector2(row->Mini_MinPosX, row->Mini_MinPosY);
    MiniMapWorldSize = Vector2(row->Mini_SizeX, row->Mini_SizeY);
    const auto* textures = KavoGame::CsvMgr::Find<KavoGame::CsvTextureCfg>(KavoGame::eAC_CsvTextureCfg);
    const KavoGame::TextureCsvData* texture = textures ? textures->GetData(row->Mini_ResId) : nullptr;
    if (texture && MiniMapImage)
        TextureMgr::CreateInstance(true)->LoadSprite(MiniMapImage, texture->AtlasName, texture->SpriteName, nullptr);
}

Vector3 UIPanelBattleControl::GetMapLocalPos(Vector2 pos) const {
    // A map without a world size keeps everything at the image's origin rather than dividing by zero.
    const auto axis = [](float logic, float origin, float world, float image) {
        // Logic positions count two units to the world unit, hence the half. With logic 100,
        // origin 10, world size 200 and image size 400 the result is (50 - 10) / 200 * 400 = 80.
        return world != 0 ? (logic / 2 - origin) / world * image : 0.0f;
    };
    return Vector3(axis(pos.x, MiniMapOriginalPoint.x, MiniMapWorldSize.x, MapImageSize.x),
                   axis(pos.y, MiniMapOriginalPoint.y, MiniMapWorldSize.y, MapImageSize.y), 0);
}

void UIPanelBattleControl::OnMiniMapInfo(const FGEventArg& obj) {
    const std::shared_ptr<MiniMapObjectInfo> info = obj.Unbox<MiniMapObjectInfo>();
    if (!info)
        return;
    switch (info->eventType) {
        case MiniMapEvent::Appear: {
            // A second Appear for a uid that already has an icon is dropped; another copy would
            // replace the first in the dictionary and leave it on the map with nothing to move or
            // remove it.
            if (instantMapIconDic.Contains(info->uid) || !MapImage)
                return;
            const Ref<Node> icon = MapIconDic.Get(info->ObjectType, nullptr);
            if (!icon)
                return;
            const Ref<Node> copy = Instantiate(icon);
            copy->SetActive(true);
            copy->SetParent(MapImage);
            copy->SetLocalScale(Vector3(1));
            copy->SetLocalPosition(GetMapLocalPos(info->curPos));
            instantMapIconDic.Set(info->uid, copy);
            return;
        }
        case MiniMapEvent::Disppear: {
            const Ref<Node>* icon = instantMapIconDic.Find(info->uid);
            if (!icon)
                return;
            // The node is copied out before Remove, since the pointer from Find refers into the
            // entry that Remove takes away.
            const Ref<Node> node = *icon;
            instantMapIconDic.Remove(info->uid);
            if (node)
                engine::Destroy(node);
            return;
        }
        case MiniMapEvent::Move:
            if (const Ref<Node>* icon = instantMapIconDic.Find(info->uid); icon && *icon)
                (*icon)->SetLocalPosition(GetMapLocalPos(info->curPos));
            return;
    }
}

void UIPanelBattleControl::RefreshMap() {
    if (!isInitMiniMap || !MapImage)
        return;
    const std::shared_ptr<CMasterPlayer> master = CPlayerMgr::GetMaster();
    if (!master)
        return;
    const Vector3 p = GetMapLocalPos(master->GetPos().ToVector2());
    if (mainPlayerIcon) {
        mainPlayerIcon->SetLocalPosition(p);
        const Vector2 facing = master->GetDir().ToVector2();
        // The angle runs counter-clockwise from the positive x axis: a facing of (1, 0) gives 0
        // degrees and (0, 1) gives 90.
        mainPlayerIcon->SetLocalEulerAngles(Vector3(0, 0, std::atan2(facing.y, facing.x) * 180.0f / 3.1415927f));
    }
    // The image moves against the arrow. With a mask 200 wide and the arrow at 80 the image goes
    // to 100 - 80 = 20, so the arrow stands at 20 + 80 = 100, half the mask.
    MapImage->SetLocalPosition(Vector3(MaskSize.x * 0.5f - p.x, MaskSize.y * 0.5f - p.y, 0));
}

// Gives back the sprites that MapInitData and LoadIconSprite asked for. It walks m_IconList and
// not m_IconDic, so hidden slots are covered too.
void UIPanelBattleControl::OnExitFightGame(const FGEventArg& /*obj*/) {
    TextureMgr* textures = TextureMgr::CreateInstance(true);
    if (MiniMapImage)
        textures->UnloadSprite(MiniMapImage);
    for (const IconPtr& data : m_IconList)
        if (data->Icon)
            textures->UnloadSprite(data->Icon);
}

}  // namespace kavo
