#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace kavo {

/// The delivery of a table that native readers have reached.
struct TableItem {
    /// 0 until a delivery has arrived.
    int64_t m_data_seq = 0;
    /// A reader may drop it after use; the same delivery is not taken again.
    std::optional<Bytes> m_data;
};

/// One record for each server table, brought forward from `BinDatabase` on request. Main thread only.
namespace Database {

void Init();
void UnInit();

/// Never null. With `need_pop` the record consumes deliveries up to the newest; without, it moves to the oldest and
/// leaves it queued. Either way it stops at a delivery that is not newer than itself.
std::shared_ptr<TableItem> GetTable(std::string_view table_name, bool need_pop);

}  // namespace Database
}  // namespace kavo
