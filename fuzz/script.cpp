#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/digest.h"
#include "base/files.h"
#include "fuzz/checks.h"
#include "fuzz/content_words.h"
#include "fuzz/targets.h"
#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"
#include "platform/engine/node.h"
#include "platform/script/module.h"
#include "platform/script/slot.h"
#include "platform/script/state.h"
#include "tests/support/draw_interface.h"
#include "tests/support/temp_folder.h"

namespace kavo::fuzz {
namespace {

using script::Binding;

constexpr std::string_view kHost = "FuzzHost";
constexpr int32_t kMostFramesAtOnce = 30;
constexpr size_t kMostCalls = 200;

constexpr std::pair<std::string_view, script::Members Binding::*> kKinds[] = {
    {"static", &Binding::m_statics},
    {"static_get", &Binding::m_static_getters},
    {"static_set", &Binding::m_static_setters},
    {"method", &Binding::m_methods},
    {"get", &Binding::m_getters},
    {"set", &Binding::m_setters}};

/// One member of the registry as the input names it: "method Node GetComponent".
struct Entry {
    std::string_view m_kind;
    std::string m_class;
    std::string m_name;
    const script::Member* m_member;
};

/// What ends the process, or the client for every later input, is not called.
bool IsLeftOut(const Entry& entry) {
    return entry.m_name == "Quit" || entry.m_name.ends_with("UnInit");
}

class Registry {
public:
    Registry() {
        for (const auto& [name, binding] : script::Bindings().All()) {
            if (name == kHost)
                continue;
            for (const auto& [kind, members] : kKinds) {
                for (const auto& [member_name, member] : binding.*members) {
                    Entry entry{kind, name, member_name, &member};
                    if (IsLeftOut(entry))
                        continue;
                    m_by_name.emplace(std::tuple(std::string(kind), name, member_name), m_entries.size());
                    m_entries.push_back(std::move(entry));
                }
            }
        }
    }

    /// A line that names no member still calls one, so that every mutation of a name tries something.
    size_t Find(const std::string& kind, const std::string& class_name, const std::string& name) const {
        const auto found = m_by_name.find(std::tuple(kind, class_name, name));
        if (found != m_by_name.end())
            return found->second;
        return Crc32(kind + " " + class_name + " " + name) % m_entries.size();
    }

    const Entry& At(size_t index) const { return m_entries.at(index); }

private:
    std::vector<Entry> m_entries;
    std::map<std::tuple<std::string, std::string, std::string>, size_t> m_by_name;
};

/// The run's own objects, below one root that the run destroys.
struct Run {
    Ref<Node> m_stage;
    Ref<Node> m_subject;
};

Run* g_run = nullptr;

void RunFrame() {
    constexpr double kFrameTime = 0.03;
    engine::Time::Advance(kFrameTime);
    engine::Application::RunFrame();
    test::DrawInterface();
}

const script::Overload& OverloadAt(const Entry& entry, size_t overload) {
    const std::vector<script::Overload>& overloads = entry.m_member->m_overloads;
    return overloads.at(std::min(overload, overloads.size() - 1));
}

const Registry& TheRegistry() {
    static const Registry registry;
    return registry;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}

// What the oracle of script_calls.lua compares around a call that raises: the scene as scripts can walk it, and the
// members that scripts can read back.

std::string Shown(Vector3 vector) {
    return fmt::format("({:.6g} {:.6g} {:.6g})", vector.x, vector.y, vector.z);
}

/// One line for each live node, parents before children and siblings in order: "#id name|#parent|active|transform".
std::string NodeLines() {
    std::string lines;
    const auto add = [&lines](const auto& self, const Node& node) -> void {
        const Quaternion rotation = node.LocalRotation();
        lines +=
            fmt::format("#{}\t{}|#{}|{}|{} ({:.6g} {:.6g} {:.6g} {:.6g}) {}\n", node.InstanceId(), node.Name(),
                        node.Parent() ? node.Parent()->InstanceId() : 0, node.ActiveSelf(), Shown(node.LocalPosition()),
                        rotation.x, rotation.y, rotation.z, rotation.w, Shown(node.LocalScale()));
        for (const Ref<Node> child : node.Children())
            self(self, *child);
    };
    for (const Ref<Node> root : Node::Roots())
        add(add, *root);
    return lines;
}

std::vector<Ref<engine::Component>> Components() {
    std::vector<Ref<engine::Component>> components;
    for (const Ref<Node> root : Node::Roots())
        for (const Ref<engine::Component> component :
             root->GetComponentsInChildren<engine::Component>(engine::Search::WithInactive))
            components.push_back(component);
    return components;
}

const Binding* BindingOfType(const std::type_info* type) {
    static const std::unordered_map<std::type_index, const Binding*> by_type = [] {
        std::unordered_map<std::type_index, const Binding*> found;
        for (const auto& [name, binding] : script::Bindings().All())
            if (binding.m_type)
                found.emplace(*binding.m_type, &binding);
        return found;
    }();
    const auto found = type ? by_type.find(*type) : by_type.end();
    return found == by_type.end() ? nullptr : found->second;
}

int32_t Depth(const Binding& binding) {
    const Binding* base = BindingOfType(binding.m_base);
    return base ? 1 + Depth(*base) : 0;
}

/// The bound class that the component is, and what scripts can read of it: its own getters and its bases'.
std::string GettersOf(Ref<engine::Component> component) {
    static std::unordered_map<std::type_index, std::string> cache;
    const engine::Component& instance = *component;
    const auto [known, is_new] = cache.try_emplace(typeid(instance));
    if (!is_new)
        return known->second;
    const Binding* nearest = nullptr;
    for (const auto& [name, binding] : script::Bindings().All())
        if (binding.m_is_instance && binding.m_is_instance(instance) && (!nearest || Depth(binding) > Depth(*nearest)))
            nearest = &binding;
    if (!nearest)
        return known->second;
    std::string lines = nearest->m_name + "\n";
    for (const Binding* binding = nearest; binding; binding = BindingOfType(binding->m_base))
        for (const auto& [name, member] : binding->m_getters)
            lines += name + "\n";
    return known->second = lines;
}

/// "CLASS NAME" for each value that a class or namespace hands out without being asked anything.
std::string StaticGetters() {
    std::string lines;
    for (const auto& [class_name, binding] : script::Bindings().All())
        if (class_name != kHost)
            for (const auto& [name, member] : binding.m_static_getters)
                lines += class_name + " " + name + "\n";
    return lines;
}

void BindHost() {
    script::Bindings()
        .Namespace(std::string(kHost))
        .Static("Stage", [] { return g_run ? g_run->m_stage : Ref<Node>(); })
        .Static("Subject", [] { return g_run ? g_run->m_subject : Ref<Node>(); })
        .Static("Fits",
                [](int32_t entry, int32_t overload, int32_t position, const script::Slot& value) {
                    const script::Overload& chosen =
                        OverloadAt(TheRegistry().At(static_cast<size_t>(entry)), static_cast<size_t>(overload));
                    const auto index = static_cast<size_t>(position - 1);
                    return index < chosen.m_parameters.size() &&
                           chosen.m_parameters[index].m_match(value) != script::Fit::No;
                })
        .Static("Nodes", &NodeLines)
        .Static("Components", &Components)
        .Static("GettersOf", &GettersOf)
        .Static("StaticGetters", &StaticGetters)
        .Static("ContentNames", [] { return JoinLines(ShippedContentWords().m_names); })
        .Static("ContentCompounds", [] { return JoinLines(ShippedContentWords().m_compounds); });
}

/// Calls that write files write them in a folder of their own, deep enough that ".." stays in it.
void EnterWorkingFolder() {
    static const test::TempFolder folder;
    const std::filesystem::path working = folder.Path() / "up" / "work";
    std::filesystem::create_directories(working);
    std::filesystem::current_path(working);
}

void Prepare() {
    static const bool prepared = [] {
        BindHost();
        TheRegistry();
        EnterWorkingFolder();
        return true;
    }();
    (void)prepared;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    for (size_t start = line.find_first_not_of(" \t\r"); start != std::string_view::npos;) {
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(" \t\r", end);
    }
    return words;
}

/// "frame N" runs N frames; any other line is a call: "KIND CLASS MEMBER WORD...". Gives what the oracle found.
std::optional<std::string> RunLine(script::State& lua, std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty() || words.front().starts_with('#'))
        return {};
    if (words.front() == "frame") {
        const int32_t count = words.size() > 1 ? std::clamp(std::atoi(words[1].c_str()), 1, kMostFramesAtOnce) : 1;
        for (int32_t i = 0; i < count; ++i)
            RunFrame();
        return {};
    }
    words.resize(std::max<size_t>(words.size(), 3));
    const size_t index = TheRegistry().Find(words[0], words[1], words[2]);
    const Entry& entry = TheRegistry().At(index);
    const std::vector<std::string> arguments(words.begin() + 3, words.end());

    // The overload that takes as many arguments as the line gives, or else the first.
    const std::vector<script::Overload>& overloads = entry.m_member->m_overloads;
    size_t overload = 0;
    for (size_t i = 0; i < overloads.size(); ++i)
        if (overloads[i].m_parameters.size() == arguments.size())
            overload = i;
    std::vector<std::string> types;
    for (const script::Parameter& parameter : overloads[overload].m_parameters)
        types.push_back(parameter.m_name());

    // For mending a finding: KAVO_FUZZ_SHOW=1 names each call as it is made.
    static const bool show = std::getenv("KAVO_FUZZ_SHOW");
    if (show)
        fmt::print(stderr, "{} {} {} {}\n", entry.m_kind, entry.m_class, entry.m_name, fmt::join(arguments, " "));
    const std::vector<Value> finding = lua.GetFunction("Call").Call(
        std::string(entry.m_kind), entry.m_class, entry.m_name, static_cast<int32_t>(index),
        static_cast<int32_t>(overload), JoinLines(types), JoinLines(arguments));
    // A call that raised and left the scene other than it found it.
    if (!finding.empty() && finding.front().IsText())
        return finding.front().AsText();
    RunFrame();
    return {};
}

}  // namespace

bool Script(BytesView input) {
    Prepare();
    static const Bytes driver = files::Read(KAVO_SOURCE_DIR "/fuzz/script_calls.lua");

    const std::vector<Ref<Node>> roots_before = Node::Roots();
    Run run;
    run.m_stage = Node::Create("stage");
    run.m_subject = Node::Create("subject", run.m_stage);
    g_run = &run;
    bool accepted = false;
    std::optional<std::string> finding;
    {
        script::State lua;
        lua.DoString(driver, "script_calls.lua");
        size_t calls = 0;
        for (std::string_view rest = input; !rest.empty() && calls < kMostCalls && !finding; ++calls) {
            const size_t end = std::min(rest.find('\n'), rest.size());
            finding = RunLine(lua, rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            accepted = true;
        }
        lua.GetFunction("Restore").Call();
    }
    g_run = nullptr;
    // What the calls made outside the stage goes too, so that the next input starts from the same scene.
    for (const Ref<Node> root : Node::Roots())
        if (std::ranges::find(roots_before, root) == roots_before.end())
            DestroyNow(root);
    RunFrame();
    RunFrame();
    if (finding)
        throw std::logic_error(*finding);
    return accepted;
}

}  // namespace kavo::fuzz
