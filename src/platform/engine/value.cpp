/*
 * Implements the shared parameter table and the run-time typed value that its entries hold. A
 * Params is a handle: copies of it point to one table until Copy makes another, and an absent one
 * is read through Entries as an empty table. The As methods reach the stored data through
 * Alternative, which raises TypeError for another kind.
 */
#include "platform/engine/value.h"

#include <fmt/format.h>

#include "base/number_format.h"

namespace kavo::engine {

Params::Params(std::initializer_list<std::pair<std::string, Value>> entries)
    : m_table(std::make_shared<Hashtable>(entries)) {}

// A default Params is absent, so copying it is what yields a table that exists and can be written
// to.
Params Params::New() {
    return Params().Copy();
}

const Hashtable& Params::Entries() const {
    static const Hashtable kEmpty;
    return m_table ? *m_table : kEmpty;
}

bool Params::Contains(std::string_view key) const {
    return Entries().Contains(key);
}

Value Params::Get(std::string_view key) const {
    return Entries().Get(key);
}

// Const because the handle itself does not change; the write shows in every Params that shares the
// table.
void Params::Set(std::string_view key, Value value) const {
    Require(m_table, "the parameter table").Set(key, std::move(value));
}

bool Params::Remove(std::string_view key) const {
    return m_table && m_table->Remove(key);
}

void Params::Clear() const {
    if (m_table)
        m_table->Clear();
}

// The entries are copied one level deep: a table held as a value is still shared with the
// original.
Params Params::Copy() const {
    Params copy;
    copy.m_table = std::make_shared<Hashtable>(Entries());
    return copy;
}

Value::Value(Params table) {
    if (table)
        m_data = std::move(table);
}

Value::Value(List list) : m_data(std::make_shared<const List>(std::move(list))) {}

std::string_view Value::KindName() const {
    // Indexed by the variant's active alternative, so the order must match both m_data and Kind.
    static constexpr std::string_view kNames[] = {"nil",       "a boolean", "a number", "a number", "a text",
                                                  "an object", "a table",   "a list",   "an object"};
    return kNames[m_data.index()];
}

void Value::RaiseKind(std::string_view wanted) const {
    throw TypeError(fmt::format("expected {}, got {}", wanted, KindName()));
}

template <class T>
const T& Value::Alternative(std::string_view wanted) const {
    if (const T* value = std::get_if<T>(&m_data))
        return *value;
    RaiseKind(wanted);
}

bool Value::AsBool() const {
    return Alternative<bool>("a boolean");
}

// AsInteger and AsNumber call each other, but only when the other's kind is the one held, so the
// second call returns at once: an integer 3 reads as the number 3.0. Text raises from Alternative.
int64_t Value::AsInteger() const {
    return GetKind() == Kind::Number ? Truncate<int64_t>(AsNumber()) : Alternative<int64_t>("a number");
}

double Value::AsNumber() const {
    return GetKind() == Kind::Integer ? static_cast<double>(AsInteger()) : Alternative<double>("a number");
}

const std::string& Value::AsText() const {
    return Alternative<std::string>("a text");
}

Ref<Object> Value::AsObject() const {
    return IsNil() ? nullptr : Alternative<Ref<Object>>("an object");
}

Params Value::AsTable() const {
    return IsNil() ? nullptr : Alternative<Params>("a table");
}

const Value::List& Value::AsList() const {
    return *Alternative<std::shared_ptr<const List>>("a list");
}

const Boxed& Value::AsBoxed() const {
    return Alternative<Boxed>("an object");
}

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::Nil:
            return {};
        case Kind::Bool:
            return FormatBool(AsBool());
        case Kind::Integer:
            return std::to_string(AsInteger());
        case Kind::Number:
            return FormatDouble(AsNumber());
        case Kind::Text:
            return AsText();
        case Kind::Object:
            // The constructor tests the reference's id, not the object, so a stored reference can
            // still test false here and give "null", whereas nil gives empty text.
            return AsObject() ? AsObject()->Name() : "null";
        default:
            return std::string(KindName());
    }
}

}  // namespace kavo::engine
