#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "core/json/json_object.h"

/// Holds the newest server metadata, the table "op_new_meta", which describes the downloadable packages.
namespace kavo::SvrMetaManager {

/// The version of the metadata that the client runs with; empty while none is known.
inline std::string MetaVersion;
/// What a metadata that asks for a reload after the login starts; the asset update sets it at its registration.
inline void (*s_reload)() = nullptr;

/// Forgets the metadata and listens for deliveries. The local configuration must be loaded.
void Init();
/// Takes the oldest queued delivery. After the login it may make the scripts reload.
void UpdateMeta();

void SetMetaData(BytesView json);
/// Not valid before the first delivery.
JSONObject GetMetaData();
/// Whether the metadata's "reload_flag" is 1; a metadata without one asks for no reload.
bool AsksForReload(const JSONObject& meta);
/// A text member of the metadata; a member of another kind raises, naming it.
std::string MetaText(const JSONObject& meta, std::string_view member);

}  // namespace kavo::SvrMetaManager
