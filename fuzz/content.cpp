/*
 * Feeds raw input to the archive readers and to the node template loader. Each target returns
 * whether the client accepted the input, with Accepts turning a raised Error into a refusal while
 * other exceptions pass through. Both run engine frames after tearing down, so one input's objects
 * do not linger into the next.
 */
#include "base/zip.h"
#include "core/config/c_file_util.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "platform/engine/application.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/clock.h"
#include "platform/engine/node.h"
#include "tests/support/draw_interface.h"

namespace kavo::fuzz {
namespace {

using engine::Bundle;

/// Far below the client's own limit, so that a small input that inflates a thousandfold stays quick.
constexpr size_t kInflateLimit = 1 << 20;

void RunFrame() {
    constexpr double kFrameTime = 0.03;
    engine::Time::Advance(kFrameTime);
    engine::Application::RunFrame();
}

void ReadEntries(BytesView input) {
    const zip::Archive archive = zip::Archive::FromBytes(Bytes(input));
    for (const zip::Entry& entry : archive.Entries())
        archive.Read(entry, kInflateLimit);
}

bool LoadAsBundle(BytesView input) {
    const Ref<Bundle> bundle = Bundle::LoadFromMemory(Bytes(input));
    // The &= does not short-circuit, so every asset is tried even after one is refused.
    bool accepted = true;
    for (const std::string& name : bundle->AssetNames())
        accepted &= Accepts([&] { bundle->LoadAsset(name); });
    bundle->Unload(true);
    RunFrame();
    return accepted;
}

void AddFiles(engine::AssetLibrary& library, BytesView input) {
    // The lambda owns the bytes and returns a copy, so a file can be read more than once.
    for (auto& [name, bytes] : SplitFiles(input, "main.node.json"))
        library.AddFile(name, name, [text = std::move(bytes)] { return text; });
}

}  // namespace

bool Archive(BytesView input) {
    if (Accepts([&] { zip::Inflate(input, kInflateLimit); }) || Accepts([&] { zip::Gunzip(input, kInflateLimit); }))
        return true;
    if (!Accepts([&] { ReadEntries(input); }))
        return false;
    // ReadEntries has accepted the archive by now. These calls run outside Accepts, so even an
    // Error from them leaves the target as a fault.
    OrderedMap<std::string, Bytes> entries;
    CFileUtil::UnCompressBytesList(Bytes(input), entries);
    CFileUtil::UnCompressBytes(Bytes(input));
    return LoadAsBundle(input);
}

bool Template(BytesView input) {
    engine::AssetLibrary library;
    AddFiles(library, input);
    const Ref<Node> stage = Node::Create("stage");
    const bool accepted = Accepts([&] {
        // AddFiles names the first file main.node.json, which is what "main" refers to.
        engine::Instantiate(library.Load<Node>("main"), stage);
        RunFrame();
        RunFrame();
        test::DrawInterface();
    });
    // Reached after a refusal too, since Accepts catches the Error; a half-built stage is
    // destroyed before the library's loaded assets.
    DestroyNow(stage);
    library.DestroyLoaded();
    RunFrame();
    return accepted;
}

}  // namespace kavo::fuzz
