/*
 * Finds an identifier for the device and remembers it in memory for the run and in a file across
 * runs. `GetUDID` looks in memory, then in the file, and only then lets `ChooseIdentifier` pick
 * one, which is written out at once.
 */
#include "services/device/kavo_udid.h"

#include "base/console.h"
#include "base/files.h"
#include "core/config/file_access.h"
#include "platform/engine/application.h"
#include "platform/sdk/qz_udid.h"

namespace kavo::KavoUDID {
namespace {

std::string m_idfa;
std::string m_android_id;
std::string m_android_uuid;
std::string m_udid;

// An empty answer is not remembered, so `ask` runs again on the next call and can still find an id
// that the platform gets later.
std::string Remembered(std::string& answer, std::string (*ask)()) {
    if (answer.empty())
        answer = ask();
    return answer;
}

std::string ChooseIdentifier() {
    // These are the caching getters, so the choice also fills their values for later callers.
    for (const auto source : {&GetIDFA, &GetAndroidIDToUUID})
        if (std::string id = source(); !id.empty())
            return id;
    console::LogError("get android id failed, generate a random uuid");
    return GenerateRandomUUID();
}

std::string StoredIdentifier() {
    const std::string path = GetLocalPath("kavoudid.txt");
    std::string id = ReadLocalFile(path);
    // A missing file and an empty one both lead to a new choice. Text in the file wins over the
    // platform's present answers, so the identifier stays the same when the advertising id
    // changes.
    if (id.empty()) {
        id = ChooseIdentifier();
        WriteLocalFile(path, id);
    }
    return id;
}

}  // namespace

std::string GetUDID() {
    return Remembered(m_udid, &StoredIdentifier);
}

std::string GetIDFA() {
    return Remembered(m_idfa, &sdk::QZUDID::GetIDFA);
}

std::string GetAndroidID() {
    return Remembered(m_android_id, &sdk::QZUDID::GetAndroidID);
}

std::string GetAndroidIDToUUID() {
    return Remembered(m_android_uuid, &sdk::QZUDID::GetAndroidIDToUUID);
}

std::string GenerateRandomUUID() {
    return sdk::QZUDID::GenerateRandomUUID();
}

std::string GetLocalPath(const std::string& fileName) {
    if (fileName.empty())
        return "";
    // `a.txt` and `/a.txt` give the same path.
    return engine::Application::PersistentDataPath() + (fileName.starts_with('/') ? "" : "/") + fileName;
}

std::string ReadLocalFile(const std::string& filePath) {
    return file_access::IsFile(filePath) ? file_access::DecodeText(files::Read(filePath)) : "";
}

void WriteLocalFile(const std::string& filePath, const std::string& data) {
    if (!filePath.empty() && !data.empty())
        files::Replace(filePath, data);
}

}  // namespace kavo::KavoUDID
