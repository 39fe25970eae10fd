#include "base/uuid.h"

#include <random>

#include <fmt/format.h>

#include "base/digest.h"

namespace kavo {
namespace {

constexpr char kNameBasedVersion = '3';
constexpr char kRandomVersion = '4';

/// Of 32 hexadecimal digits, one makes way for the version and one for the variant.
std::string Format(std::string_view hex, char version) {
    return fmt::format("{}-{}-{}{}-8{}-{}", hex.substr(0, 8), hex.substr(8, 4), version, hex.substr(13, 3),
                       hex.substr(17, 3), hex.substr(20));
}

}  // namespace

std::string RandomUuid() {
    std::random_device random;
    return Format(fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()), kRandomVersion);
}

std::string UuidFromName(BytesView name) {
    return Format(Md5Hex(name), kNameBasedVersion);
}

}  // namespace kavo
