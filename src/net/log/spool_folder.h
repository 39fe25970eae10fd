#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavo {

/// A folder of log files that wait for their upload. A file is written under an unfinished suffix and renamed to
/// ".txt" when it is complete; only finished files are sent.
class SpoolFolder {
public:
    /// `name` is a folder in the data folder.
    constexpr SpoolFolder(std::string_view name, std::string_view unfinished_suffix)
        : m_name(name), m_unfinished_suffix(unfinished_suffix) {}

    bool Exists() const;
    void Create() const;

    /// The path of a new unfinished file. Names carry the time, so that they sort from oldest to newest.
    std::string NewFilePath() const;
    /// Does nothing when the file is missing or its finished name is taken.
    static void Finish(const std::string& path);

    /// Full paths, oldest first.
    std::vector<std::string> FinishedFiles() const;
    std::vector<std::string> UnfinishedFiles() const;

private:
    std::string Path() const;
    std::vector<std::string> List(std::string_view suffix) const;

    std::string_view m_name;
    std::string_view m_unfinished_suffix;
};

}  // namespace kavo
