#pragma once

#include <iterator>

#include <fmt/format.h>

#include "base/error.h"

namespace kavo {

/// Raises `RangeError` unless each of `lists` has an entry for each of `count` entries of the list that they go with.
/// A walk over parallel lists calls it before it changes anything, so that a short list is refused whole.
template <class... Lists>
void RequireParallel(size_t count, const Lists&... lists) {
    if (((std::size(lists) < count) || ...))
        throw RangeError(fmt::format("the lists are shorter than the {} entries that they go with", count));
}

}  // namespace kavo
