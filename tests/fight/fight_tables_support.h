#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "fight/config/tables/csv_mgr.h"

namespace kavo::test {

/// A map (1) and its scene (1): the hero starts at logic (10, 20) facing 90 degrees.
constexpr std::string_view kMaps =
    "Id,CId,Name,MonsterPath,W,H,CreatePos,CreateDir,MiniRes,MiniX,MiniY,MiniW,MiniH,LockHP,WeakGuide,LoadingBG,"
    "MoveShoot,BossHP\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\n"
    "int,int,string,string,int,int,string,int,int,float,float,float,float,bool,bool,string,bool,bool\n"
    "1,1,stage,,260,260,10;20,90,0,0,0,0,0,1,0,,0,0\n";
constexpr std::string_view kScenes =
    "SceneId,ResId,Size,LightMap,FogColor,FogDist,Bgm,SceneType,Static,Height,Unused,PreMonsters,PreTimelines,"
    "PreEffects,PreSounds\n"
    "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"
    "uint,uint,string,int,string,string,int,int,int,int,int,string,string,string,string\n"
    "1,100,1_1_1,0,0.5_0.5_0.6_1,,0,1,0,0,0,,,,\n";

/// A table text of `columns` columns addressed by position, with the given data rows.
inline std::string CsvText(int32_t columns, std::initializer_list<std::string_view> rows) {
    std::string names, indices, types;
    for (int32_t column = 0; column < columns; ++column) {
        const std::string separator = column == 0 ? "" : ",";
        names += separator + "c" + std::to_string(column);
        indices += separator + std::to_string(column);
        types += separator + "string";
    }
    std::string text = names + "\n" + indices + "\n" + types + "\n";
    for (const std::string_view row : rows)
        text += std::string(row) + "\n";
    return text;
}

/// Registers every table afresh and loads the given ones from their text.
inline void LoadTables(std::initializer_list<std::pair<KavoGame::eAllCSV, std::string_view>> tables) {
    KavoGame::CsvMgr& registry = *KavoGame::CsvMgr::CreateInstance(false);
    registry.Destroy();
    registry.Init();
    for (const auto& [key, text] : tables)
        EXPECT_TRUE(registry.GetOrCreateGetCsv(key)->Load(text)) << registry.GetName(key);
}

}  // namespace kavo::test
