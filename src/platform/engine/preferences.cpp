/*
 * Keeps three maps in memory, one for each kind of value, and mirrors them to a JSON file. The
 * first call into Values() reads the file, and later reads are answered from memory. A change
 * edits the maps and then rewrites the whole file through Save().
 */
#include "platform/engine/preferences.h"

#include "base/console.h"
#include "base/files.h"
#include "platform/engine/application.h"
#include "platform/engine/record.h"

namespace kavo::engine::Preferences {
namespace {

struct Stored {
    // These names are the file's format: after a rename, values saved under the old name would be
    // ignored on reading.
    void Fields(auto&& field) {
        field("integers", m_integers);
        field("floats", m_floats);
        field("texts", m_texts);
    }

    void Remove(std::string_view key) {
        m_integers.Remove(key);
        m_floats.Remove(key);
        m_texts.Remove(key);
    }

    OrderedMap<std::string, int32_t> m_integers;
    OrderedMap<std::string, float> m_floats;
    OrderedMap<std::string, std::string> m_texts;
};

std::filesystem::path FilePath() {
    return std::filesystem::path(Application::PersistentDataPath()) / "preferences.json";
}

Stored Read() {
    try {
        return FromJson<Stored>(files::TryRead(FilePath()).value_or("{}"));
    } catch (const Error& error) {
        // The maps then start empty, so the next save replaces the file that could not be read.
        console::LogError(FilePath().string() + ": " + error.Message());
        return {};
    }
}

Stored& Values() {
    static Stored values = Read();
    return values;
}

void Save() {
    console::Guarded([] { files::Replace(FilePath(), ToJson(Values())); });
}

template <class T>
T Get(const OrderedMap<std::string, T>& values, std::string_view key, T fallback) {
    const T* value = values.Find(key);
    return value ? *value : fallback;
}

template <class T>
void Set(OrderedMap<std::string, T>& values, std::string_view key, T value) {
    // Writing 5 over the integer 5 costs no file write.
    if (const T* old = values.Find(key); old && *old == value)
        return;
    // Clears the key from all three maps, so that a text stored over an integer does not leave the
    // integer for GetInt() to find.
    Values().Remove(key);
    values.Set(key, std::move(value));
    Save();
}

}  // namespace

bool HasKey(std::string_view key) {
    return Values().m_integers.Find(key) || Values().m_floats.Find(key) || Values().m_texts.Find(key);
}

int32_t GetInt(std::string_view key, int32_t fallback) {
    return Get(Values().m_integers, key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(Values().m_floats, key, fallback);
}

std::string GetString(std::string_view key, std::string fallback) {
    return Get(Values().m_texts, key, std::move(fallback));
}

void SetInt(std::string_view key, int32_t value) {
    Set(Values().m_integers, key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(Values().m_floats, key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(Values().m_texts, key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Values().Remove(key);
    Save();
}

}  // namespace kavo::engine::Preferences
