/*
 * Registers the chapter board with the engine under its class name and gives scripts its action
 * enum and four fields, which they can read to follow the board but not assign.
 */
#include "map/chapter/rpg_select_chapter_manager.h"
#include "platform/engine/class_registry.h"
#include "platform/script/module.h"

namespace kavo {

void RegisterChapter(script::Module& lua) {
    using Board = RPGSelectChapterManager;
    engine::RegisterClass<Board>("RPGSelectChapterManager");
    lua.Enum<Board::ActionType>("RPGSelectChapterManager.ActionType");
    lua.Class<Board, engine::Component>("RPGSelectChapterManager")
        .ReadOnlyField("is_res_loaded", &Board::is_res_loaded)
        .ReadOnlyField("m_chapter_id", &Board::m_chapter_id)
        .ReadOnlyField("NODE_NUM", &Board::NODE_NUM)
        .ReadOnlyField("ROAD_NUM", &Board::ROAD_NUM);
}

}  // namespace kavo
