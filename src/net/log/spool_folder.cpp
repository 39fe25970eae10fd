/*
 * Names, lists and renames log files in one folder under the persistent data path. A path from
 * NewFilePath ends in the unfinished suffix, Finish swaps that for ".txt", and the two listings
 * tell the states apart by extension alone. Nothing here opens a file, and filesystem errors end
 * as false, no rename or a shorter list.
 */
#include "net/log/spool_folder.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "base/date_time.h"
#include "core/config/c_file_util.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LOGFILE_PREFIX = "log_";
constexpr std::string_view LOGFILE_SUFFIX = ".txt";
constexpr int64_t kTicksPerMillisecond = 10'000;

/// Units of 100 ns since the year 1; never the same twice, though the clock is coarser.
int64_t NextTicks() {
    static int64_t last = 0;
    const int64_t now = (engine::Time::UnixMilliseconds() + kSecondsBeforeUnixEpoch * 1000) * kTicksPerMillisecond;
    // If the clock stands still or steps back, the count still moves on: after 500, a reading of
    // 480 gives 501.
    return last = std::max(now, last + 1);
}

}  // namespace

bool SpoolFolder::Exists() const {
    std::error_code error;
    return fs::is_directory(Path(), error);
}

void SpoolFolder::Create() const {
    if (!Exists())
        CFileUtil::CreateDirectory(Path());
}

std::string SpoolFolder::NewFilePath() const {
    return fmt::format("{}/{}{}{}", Path(), LOGFILE_PREFIX, NextTicks(), m_unfinished_suffix);
}

void SpoolFolder::Finish(const std::string& path) {
    const fs::path finished = fs::path(path).replace_extension(LOGFILE_SUFFIX);
    std::error_code error;
    // A rename would replace an existing target, so this check keeps the file that was finished
    // first.
    if (!fs::exists(finished, error))
        fs::rename(path, finished, error);
}

std::vector<std::string> SpoolFolder::FinishedFiles() const {
    return List(LOGFILE_SUFFIX);
}

std::vector<std::string> SpoolFolder::UnfinishedFiles() const {
    return List(m_unfinished_suffix);
}

std::string SpoolFolder::Path() const {
    return fmt::format("{}/{}", engine::Application::PersistentDataPath(), m_name);
}

std::vector<std::string> SpoolFolder::List(std::string_view suffix) const {
    std::vector<std::string> paths;
    std::error_code error;
    // extension() starts at the last dot and includes it, so an unfinished suffix must be one dot
    // and a word to match.
    for (fs::directory_iterator entry(Path(), error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() == suffix && entry->is_regular_file(error))
            paths.push_back(entry->path());
    // Directory order is unspecified. Sorting by text gives order by age because the tick counts
    // have equally many digits.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace kavo
