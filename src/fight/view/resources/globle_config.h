#pragma once

#include <cstdint>
#include <string>

namespace kavo::KavoGame {

enum class eLogicState : int32_t { Login = 0, Main = 1, Battle = 2 };
/// How a fetched bundle is treated: before the fight starts only its bytes are kept.
enum class eGameState : int32_t { First = 0, Update = 1, Game = 2 };
/// Where a resource's full location points.
enum class eDownLoadType : int32_t { None = 0, WWW = 1, StreamingAssetsPath = 2, PersistentDataPath = 3 };

/// The fight mode's load settings and asset paths. Every path ends with "/" and has a resource's url appended.
/// Linux takes Android's paths, which is what the platform reports itself as.
namespace GlobleConfig {

/// The phones' asset locations, made from the engine's folders at their first use and then kept.
struct PlatformPaths {
    std::string s_androidStreamingAssetsPath;
    std::string s_androidPersistentDataPath;
    std::string s_iosStreamingAssetsPath;
    std::string s_iosPersistentDataPath;
};
const PlatformPaths& Paths();

inline std::string s_frameServerIP;
inline int32_t s_frameServerPort = 6001;
inline eLogicState m_logicState = eLogicState::Login;
inline eGameState m_gameState = eGameState::Update;
inline eDownLoadType m_downLoadType = eDownLoadType::StreamingAssetsPath;
inline std::string s_fileServerIP;
inline std::string s_fileServerPort;
inline std::string m_tempStr;

/// Locations for a request; a local one begins with "file://".
std::string GetPersistentPath();
std::string GetStreamingPath();
/// A plain file path, for file tests and writes.
std::string GetPersistentPath_File();
/// Built on the first call from the file-server settings, and then kept.
std::string GetFileServerPath();

/// The file behind a local location: without "file://".
std::string LocalFile(std::string_view location);

}  // namespace GlobleConfig

/// The progress of a level's loading.
struct LoadProcess {
    void ResetLoadProcess() { *this = {}; }

    float fPercent = 0;
    /// The level's total size, once it is done.
    float fPercentSize = 0;
    std::string strCurInfo;
    bool m_bDone = false;
};

}  // namespace kavo::KavoGame
