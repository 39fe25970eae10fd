#pragma once

#include <string_view>

#include "base/bytes.h"

/// The ways in for bytes from outside, shared by the fuzzer and by the test that replays its seeds. Each needs a
/// started engine with the game registered. It gives whether the input was accepted, and raises only on a fault.
namespace kavo::fuzz {

/// A stream from the game server, cut into packets and decoded.
bool Packet(BytesView input);
/// An answer of the HTTP API.
bool Http(BytesView input);
bool Json(BytesView input);
/// A zip archive, read as such and as a bundle, or a zlib or gzip stream.
bool Archive(BytesView input);
/// Any of the manifests of the asset update.
bool Manifest(BytesView input);
/// A template, which is instantiated and run. A line "=== name" starts a further file of its bundle.
bool Template(BytesView input);
/// The fight's packed table file, loaded into the registry, saved back and played for a few frames.
bool Tables(BytesView input);
/// The battle connection's byte stream, cut into messages that then run in a fight fed by server frames.
bool Battle(BytesView input);
/// The battle connection's bytes as a socket cuts them, handed to the frame buffer receive by receive between the
/// fight's fixed steps.
bool Sync(BytesView input);
/// A template with a path-finding grid, searched across; a line "=== people" starts the city's walker paths.
bool Path(BytesView input);
/// Lines of calls over the whole script API, "KIND CLASS MEMBER WORD...", with frames between them; see
/// script_calls.lua for the words. A call that raises must leave what scripts can see as it was: one that does not is
/// a fault, raised as `std::logic_error` naming the call and the first thing that it changed.
bool Script(BytesView input);

struct Target {
    /// Also the folder of its seeds.
    std::string_view m_name;
    bool (*m_run)(BytesView input);
};

inline constexpr Target kTargets[] = {{"packet", Packet},   {"http", Http},         {"json", Json},
                                      {"archive", Archive}, {"manifest", Manifest}, {"template", Template},
                                      {"tables", Tables},   {"battle", Battle},     {"path", Path},
                                      {"sync", Sync},       {"script", Script}};

}  // namespace kavo::fuzz
