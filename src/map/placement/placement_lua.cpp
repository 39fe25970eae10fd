/*
 * Makes the city cell classes known to the engine and to Lua. The two components are registered
 * with the engine by name and then bound for scripts with engine::Component as their base, while
 * CityCellMgr is bound to Lua alone. The quoted names are what scripts look up, so a C++ member
 * can be renamed freely as long as its string here stays the same.
 */
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"
#include "ui/controls/grid/cell_grid.h"

namespace kavo {

void RegisterPlacement(script::Module& lua) {
    engine::RegisterClass<CityCell>("CityCell");
    engine::RegisterClass<CityEditCell>("CityEditCell");
    lua.Enum<CellGridMesh::EnumCellStatus>("CityCellMgr.EnumCellStatus");
    // "Instatnce" is a property here, answered by calling Shared, whereas on CityCell the same
    // name reads a static field directly. The m_ fields are read-only for scripts.
    lua.Class<CityCellMgr>("CityCellMgr")
        .StaticProperty("Instatnce", &CityCellMgr::Shared)
        .Static("Clear", &CityCellMgr::Clear)
        .Static("GetGridIdByCoord", &CityCellMgr::GetGridIdByCoord)
        .Static("NormalToHeadNum", &CityCellMgr::NormalToHeadNum)
        .Static("HeadNumToNormal", &CityCellMgr::HeadNumToNormal)
        .Static("GetUvsByType", &CityCellMgr::GetUvsByType)
        .Static("GetColorByType", &CityCellMgr::GetColorByType)
        .Method("Init", &CityCellMgr::Init)
        .Method("InitItem", &CityCellMgr::InitItem)
        .Method("InitEditCell", &CityCellMgr::InitEditCell)
        .Method("UpdateEditCell", &CityCellMgr::UpdateEditCell)
        .Method("SetEditCell", &CityCellMgr::SetEditCell)
        .Method("SetVisiable", &CityCellMgr::SetVisiable)
        .ReadOnlyField("m_update_pos_list", &CityCellMgr::m_update_pos_list)
        .ReadOnlyField("m_update_status_list", &CityCellMgr::m_update_status_list)
        .ReadOnlyField("m_width", &CityCellMgr::m_width)
        .ReadOnlyField("m_height", &CityCellMgr::m_height);
    lua.Class<CityCell, engine::Component>("CityCell")
        .StaticField("Instatnce", &CityCell::Instatnce)
        .Method("Init", &CityCell::Init)
        .Method("UpdateEditCell", &CityCell::UpdateEditCell)
        .Static("GetGridIdByCoord", &CityCell::GetGridIdByCoord);
    // Several static names repeat those of CityCellMgr, but each binding calls the function of its
    // own class.
    lua.Class<CityEditCell, engine::Component>("CityEditCell")
        .Method("InitEditCell", &CityEditCell::InitEditCell)
        .Method("AddSquare", &CityEditCell::AddSquare)
        .Method("SetUvs", &CityEditCell::SetUvs)
        .Static("GetUvsByType", &CityEditCell::GetUvsByType)
        .Static("GetColorByType", &CityEditCell::GetColorByType)
        .Method("UpdateUV", &CityEditCell::UpdateUV)
        .Static("HeadNumToNormal", &CityEditCell::HeadNumToNormal);
}

}  // namespace kavo
