#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/logic/vector2d.h"

/// Folds the fight's state into 64-bit FNV-1a hashes, one for each named part (a thing, an impact, a brain, the
/// timers), so that two runs that part ways can tell the first part that differs, not only that something did.
namespace kavo::KavoGame {

class StateFold {
public:
    struct Part {
        std::string m_name;
        uint64_t m_hash = 0;
        friend bool operator==(const Part&, const Part&) = default;
    };

    /// Ends the part being folded and starts the next; values before the first part go to one named "fight".
    void Begin(std::string name) { m_parts.push_back({std::move(name), kOffset}); }

    void Fold(int64_t value) {
        if (m_parts.empty())
            Begin("fight");
        uint64_t& hash = m_parts.back().m_hash;
        hash = (hash ^ static_cast<uint64_t>(value)) * kPrime;
    }
    void Fold(bool value) { Fold(int64_t{value}); }
    void Fold(int32_t value) { Fold(int64_t{value}); }
    void Fold(uint64_t value) { Fold(static_cast<int64_t>(value)); }
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Fold(Enum value) {
        Fold(static_cast<int64_t>(value));
    }
    /// By its bits, so that a float written in another order shows.
    void Fold(float value) { Fold(int64_t{std::bit_cast<int32_t>(value)}); }
    void Fold(double value) { Fold(std::bit_cast<int64_t>(value)); }
    void Fold(Fixed value) { Fold(value.Raw()); }
    void Fold(Vector2d value) {
        Fold(value.x);
        Fold(value.y);
    }
    void Fold(const std::string& text) {
        Fold(static_cast<int64_t>(text.size()));
        for (const char c : text)
            Fold(int64_t{static_cast<unsigned char>(c)});
    }
    template <class... Values>
        requires(sizeof...(Values) > 1)
    void Fold(const Values&... values) {
        (Fold(values), ...);
    }

    const std::vector<Part>& Parts() const { return m_parts; }
    /// The hash of every part's name and hash, in order.
    uint64_t Total() const {
        uint64_t total = kOffset;
        const auto fold = [&](uint64_t value) { total = (total ^ value) * kPrime; };
        fold(m_parts.size());
        for (const Part& part : m_parts) {
            for (const char c : part.m_name)
                fold(static_cast<unsigned char>(c));
            fold(part.m_hash);
        }
        return total;
    }

private:
    static constexpr uint64_t kOffset = 1469598103934665603u;
    static constexpr uint64_t kPrime = 1099511628211u;

    std::vector<Part> m_parts;
};

}  // namespace kavo::KavoGame
