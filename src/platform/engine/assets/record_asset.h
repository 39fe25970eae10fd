#pragma once

#include "platform/engine/assets/asset_library.h"
#include "platform/engine/record.h"

/// For asset kinds whose file is the JSON of a record.
namespace kavo::engine {

template <class T>
void ReadAssetFile(const AssetFile& file, T& record) {
    ReadData(ParseJson(file.m_bytes), record, &file.m_resolver);
}

/// Makes an asset that is itself a record and reads it; a broken file leaves nothing behind.
template <class T>
Ref<T> LoadRecordAsset(const AssetFile& file) {
    const Ref<T> asset = Create<T>();
    try {
        ReadAssetFile(file, *asset);
    } catch (const Error&) {
        DestroyNow(asset);
        throw;
    }
    return asset;
}

}  // namespace kavo::engine
