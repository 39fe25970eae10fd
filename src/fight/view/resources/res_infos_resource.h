#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "fight/view/resources/resource.h"

namespace kavo::KavoGame {

/// The fight resource table's file: a count, then its entries one after another.
class ResInfosResource final : public Resource {
public:
    using Resource::Resource;

    /// Replaces the table's maps with the file's entries; the first of an id or a name stays. False without bytes or
    /// without any entry. A file that ends early keeps the entries read before.
    bool OnLoadedLogic() override;
    bool Read(const Bytes& bytes);

    /// These log an unknown id or name and give null.
    static ResInfoPtr GetResInfo(int32_t id);
    static ResInfoPtr GetResInfo(std::string_view name);

    static AllResInfoCsv& Table();
};

}  // namespace kavo::KavoGame
