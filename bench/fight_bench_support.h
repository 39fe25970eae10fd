#pragma once

#include <cstdint>
#include <memory>

#include "fight/core/c_map.h"
#include "fight/core/c_thing_mgr.h"
#include "fight/view/entities/entity_mgr.h"
#include "fight/view/resources/resource.h"
#include "fight/view/views/c_view_object_mgr.h"
#include "platform/engine/node.h"
#include "platform/engine/render/renderer.h"

/// What the benchmarks of the fight's presentation share.
namespace kavo::bench {

/// One loaded model resource of that id, its template a box with a renderer.
inline KavoGame::ResourcePtr BoxResource(int32_t id) {
    auto entry = std::make_shared<KavoGame::ResInfo>(KavoGame::ResInfo{.nResID = id, .strName = "bench_box"});
    const auto res = std::make_shared<KavoGame::Resource>(entry);
    const Ref<Node> box = Node::Create("bench_box");
    box->AddComponent<engine::MeshRenderer>();
    box->SetActive(false);
    res->SetResourceWithObject(box);
    res->SetState(KavoGame::eRS_Loaded);
    return res;
}

/// Ends a fight that a benchmark made, with whatever its things showed: once the game is registered, each creature
/// and bullet has a view and effect entities, which would otherwise be updated in every later benchmark's frames.
inline void EndFight() {
    CMapMgr::Destroy();
    CThingMgr::CleanUp();
    if (CViewObjectMgr* views = CViewObjectMgr::Instance())
        views->Destroy();
    if (EntityMgr* entities = EntityMgr::Instance()) {
        entities->Destroy();
        entities->ClearCache();
    }
}

}  // namespace kavo::bench
