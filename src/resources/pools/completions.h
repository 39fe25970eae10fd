#pragma once

#include <string>
#include <vector>

#include "base/console.h"
#include "base/delegate.h"
#include "base/ordered_map.h"

namespace kavo {

/// The steps that wait for something to be loaded, by its path.
class Completions {
public:
    void Add(const std::string& path, Action completion) { m_steps[path].push_back(std::move(completion)); }
    bool Contains(const std::string& path) const { return m_steps.contains(path); }
    void Drop(const std::string& path) { m_steps.erase(path); }

    /// Runs each once. A step may wait again, and an error in one does not keep the others from running.
    void Run(const std::string& path) {
        if (const auto waiting = m_steps.extract(path))
            for (const Action& step : waiting.mapped())
                console::Guarded(step);
    }

private:
    TextMap<std::vector<Action>> m_steps;
};

}  // namespace kavo
