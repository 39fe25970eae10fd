/*
 * Turns a content folder into words for the fuzzer and writes them as a libFuzzer dictionary.
 * Gathering walks the tree once, collecting path tails and the children of each folder, then makes
 * JSON texts from those children. Sets and a sorted walk keep the result independent of the order
 * in which the file system lists entries.
 */
#include "fuzz/content_words.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace kavo::fuzz {
namespace {

/// libFuzzer leaves out longer dictionary entries.
constexpr size_t kMostDictionaryBytes = 64;

/// "a/b.node.json" is "a/b"; a name that starts with its only dot keeps it.
std::string WithoutExtensions(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t name = slash == std::string::npos ? 0 : slash + 1;
    // The search starts one past the name's first character, so ".hidden.txt" becomes ".hidden".
    // Dots in folders are not seen: "v1.2/table" stays whole.
    const size_t dot = path.find('.', name + 1);
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string DictionaryEntry(std::string_view word) {
    std::string entry = "\"";
    for (const char c : word) {
        // Where char is signed, bytes from 0x80 up would be negative and print wrongly; the cast
        // lets 0xc3 come out as \xc3.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            entry += fmt::format("\\{}", c);
        else if (byte < 0x20 || byte >= 0x7f)
            entry += fmt::format("\\x{:02x}", byte);
        else
            entry += c;
    }
    return entry + "\"";
}

/// The script target splits an input's line at spaces.
bool IsOneWord(std::string_view word) {
    return !word.empty() && word.find_first_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

ContentWords GatherContentWords(const std::filesystem::path& root) {
    std::set<std::string> names;
    std::map<std::string, std::vector<std::string>> children;
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        entries.push_back(entry.path());
    // Directory iteration has no fixed order, and the order of children decides the lists and the
    // numbers below.
    std::ranges::sort(entries);
    for (const std::filesystem::path& entry : entries) {
        const std::string path = std::filesystem::relative(entry, root).generic_string();
        // For "a/b.json" the first turn adds "a/b.json" and "a/b", the second "b.json" and "b";
        // then no slash is left and tail becomes npos.
        for (size_t tail = 0; tail != std::string::npos;) {
            names.insert(path.substr(tail));
            names.insert(WithoutExtensions(path.substr(tail)));
            tail = path.find('/', tail);
            if (tail != std::string::npos)
                ++tail;
        }
        // Entries directly below the root are filed under ".". An empty folder gets no key and so
        // no JSON.
        children[std::filesystem::relative(entry.parent_path(), root).generic_string()].push_back(
            entry.filename().string());
    }

    ContentWords words{{names.begin(), names.end()}, {}};
    std::set<std::string> compounds;
    for (const auto& [folder, held] : children) {
        nlohmann::json bare = nlohmann::json::array();
        nlohmann::json whole = nlohmann::json::array();
        nlohmann::json places = nlohmann::json::object();
        for (const std::string& name : held) {
            bare.push_back(WithoutExtensions(name));
            whole.push_back(name);
            // The size is read before the key is added, so the first name gets 0 and a different
            // second one gets 1.
            places[WithoutExtensions(name)] = places.size();
        }
        // The compact form adds no spaces, so IsOneWord refuses only texts whose names hold some.
        // Bytes that are not UTF-8 are replaced, where the default handler would throw.
        for (const nlohmann::json& compound : {bare, whole, places})
            compounds.insert(compound.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    words.m_compounds.assign(compounds.begin(), compounds.end());
    return words;
}

const ContentWords& ShippedContentWords() {
    static const ContentWords words = GatherContentWords(KAVO_SOURCE_DIR "/content");
    return words;
}

std::string ScriptDictionary(const std::string& base, const ContentWords& words) {
    std::string dictionary = base;
    // Without the line break the comment would run on from the last line of base.
    if (!dictionary.empty() && !dictionary.ends_with('\n'))
        dictionary += '\n';
    dictionary +=
        "# Names of the shipped content, and the words that choose one of them or a JSON text made of them.\n";
    dictionary += "\"name:\"\n\"json:\"\n";
    // Words are skipped here but stay in the lists, so their numbers do not shift. The limit
    // applies to the raw word, before escaping.
    for (const std::vector<std::string>* list : {&words.m_names, &words.m_compounds})
        for (const std::string& word : *list)
            if (IsOneWord(word) && word.size() <= kMostDictionaryBytes)
                dictionary += DictionaryEntry(word) + "\n";
    return dictionary;
}

}  // namespace kavo::fuzz
