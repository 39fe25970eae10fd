#pragma once

#include <filesystem>
#include <string>

#include "base/bytes.h"

/// Turns a folder of content into what a file server offers; see docs/asset-packages.md. The same input always gives
/// the same output. Failures raise.
namespace kavo::packer {

struct Options {
    /// One sub-folder for each package, and optionally "pack.json".
    std::filesystem::path m_source;
    /// The folder that the file server will serve.
    std::filesystem::path m_output;
    /// The server's address; the backup defaults to it.
    std::string m_url;
    std::string m_backup_url;
    std::string m_environment = "dev";
    /// A streaming folder that is to get the shipped assets and manifests; optional.
    std::filesystem::path m_streaming;
};

/// A bundle of all the files below `folder`.
Bytes MakeBundle(const std::filesystem::path& folder);

/// Writes archives, single files and "op_new_meta.json", and gives the text of that.
std::string Publish(const Options& options);

}  // namespace kavo::packer
