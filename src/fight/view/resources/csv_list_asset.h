#pragma once

#include "fight/config/tables/csv_list_resource.h"
#include "fight/view/resources/resource.h"

namespace kavo::KavoGame {

/// The fetched packed table file: its text asset's bytes go to the tables once it is in.
class CsvListAsset final : public Resource {
public:
    explicit CsvListAsset(ResInfoPtr entry) : Resource(std::move(entry)) {}

    bool OnLoadedLogic() override;

private:
    CsvListResource m_tables;
};

}  // namespace kavo::KavoGame
