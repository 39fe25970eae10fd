/*
 * Publishes the alliance border generator under one name in two places: the engine's class
 * registry gets its two item sizes, and the script module gets those plus constants, properties
 * and methods.
 */
#include "map/territory/alliance_territory_border_generator.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

// The quoted names are what scripts see: renaming a C++ member leaves them alone, but changing a
// string breaks any script that uses it.
void RegisterTerritory(script::Module& lua) {
    using Generator = AllianceTerritoryBorderGenerator;
    engine::RegisterClass<Generator>("AllianceTerritoryBorderGenerator")
        .Field("BlockItemSize", &Generator::BlockItemSize)
        .Field("LineItemSize", &Generator::LineItemSize);
    // Assigning the LineWidth property goes through SetLineWidthValue, whereas a script's call to
    // SetLineWidth reaches the separate method of that name.
    lua.Class<Generator, engine::Component>("AllianceTerritoryBorderGenerator")
        .Constant("BlockSize", Generator::BlockSize)
        .Constant("World2MapCoordsRatio", Generator::World2MapCoordsRatio)
        .Constant("WorldMapSizeX", Generator::WorldMapSizeX)
        .Constant("WorldMapSizeY", Generator::WorldMapSizeY)
        .Constant("BidSizeX", Generator::BidSizeX)
        .Constant("BidSizeY", Generator::BidSizeY)
        .Constant("BidBase", Generator::BidBase)
        .Constant("DefaultColor", std::string(Generator::DefaultColor))
        .Field("BlockItemSize", &Generator::BlockItemSize)
        .Field("LineItemSize", &Generator::LineItemSize)
        .Property("IsBaseView", &Generator::IsBaseView, &Generator::SetIsBaseView)
        .Property("LineWidth", &Generator::LineWidth, &Generator::SetLineWidthValue)
        .Method("SetData", &Generator::SetData)
        .Method("SetIncData", &Generator::SetIncData)
        .Method("SetBuildingData", &Generator::SetBuildingData)
        .Method("SetLineWidth", &Generator::SetLineWidth)
        .Method("SetActive", &Generator::SetActive);
}

}  // namespace kavo
