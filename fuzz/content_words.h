#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Words taken from a content folder, so that fuzzed calls name what exists and get past their first lookup.
namespace kavo::fuzz {

struct ContentWords {
    /// Every file and folder below the root, by each tail of its path ("resources/Config/game_config.json",
    /// "Config/game_config.json", "game_config.json"), each also without its extensions ("Config/game_config",
    /// "game_config"): the package, asset, template, table and sample names that calls take.
    std::vector<std::string> m_names;
    /// For each folder, JSON made of the names of what it holds: a list of them without extensions, a list of them
    /// whole, and an object from each name without extensions to its place in the folder.
    std::vector<std::string> m_compounds;
};

/// Sorted and without repeats, so that a word's number means the same in every run over the same content.
ContentWords GatherContentWords(const std::filesystem::path& root);

/// The shipped content's words, gathered on first use.
const ContentWords& ShippedContentWords();

/// A libFuzzer dictionary: the lines of `base`, then an entry for each word that an input's line can hold.
std::string ScriptDictionary(const std::string& base, const ContentWords& words);

}  // namespace kavo::fuzz
