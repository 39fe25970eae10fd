#pragma once

#include <cstdint>
#include <memory>

#include "fight/view/resources/resource.h"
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

}  // namespace kavo::bench
