#include <bit>

#include "base/text.h"
#include "platform/script/libraries.h"
#include "platform/script/lua_api.h"

namespace kavo::script {
namespace {

constexpr size_t kWidestInteger = 8;
constexpr size_t kMaxCount = size_t{1} << 30;

/// One value of a format.
struct Item {
    enum class Kind { Signed, Unsigned, Float, Padding, Characters, Terminated };

    /// Whether only the data can tell how long it is.
    bool IsVariable() const { return m_size == 0; }

    Kind m_kind;
    size_t m_size;
};

/// Walks a format, keeping the byte order and alignment that it has set so far.
class Format {
public:
    explicit Format(std::string_view text) : m_rest(text) {}

    std::optional<Item> Next() {
        while (!m_rest.empty()) {
            const char option = m_rest.front();
            m_rest.remove_prefix(1);
            if (option == '<' || option == '>' || option == '=')
                m_big_endian = option == '>' || (option == '=' && std::endian::native == std::endian::big);
            else if (option == '!')
                SetAlignment(TakeCount(kWidestInteger));
            else if (option != ' ')
                return ItemFor(option);
        }
        return std::nullopt;
    }

    /// How many bytes to skip at `offset` before the item.
    size_t PaddingBefore(const Item& item, size_t offset) const {
        if (item.m_kind == Item::Kind::Characters || item.IsVariable())
            return 0;
        const size_t boundary = std::min(item.m_size, m_alignment);
        return (boundary - offset % boundary) % boundary;
    }

    /// The shift that brings the byte at `index` of an integer to the lowest place.
    size_t ShiftOf(size_t index, size_t size) const { return 8 * (m_big_endian ? size - 1 - index : index); }

private:
    Item ItemFor(char option) {
        const Item::Kind integer = option >= 'a' ? Item::Kind::Signed : Item::Kind::Unsigned;
        switch (option) {
            case 'b':
            case 'B':
                return {integer, 1};
            case 'h':
            case 'H':
                return {integer, 2};
            case 'l':
            case 'L':
                return {integer, 8};
            case 'i':
            case 'I':
                if (const size_t size = TakeCount(4); size >= 1 && size <= kWidestInteger)
                    return {integer, size};
                throw FormatError("an integer has 1 to 8 bytes");
            case 'f':
                return {Item::Kind::Float, sizeof(float)};
            case 'd':
                return {Item::Kind::Float, sizeof(double)};
            case 'x':
                return {Item::Kind::Padding, 1};
            case 'c':
                return {Item::Kind::Characters, TakeCount(1)};
            case 's':
                return {Item::Kind::Terminated, 0};
            default:
                throw FormatError(std::string("invalid format option '") + option + "'");
        }
    }

    size_t TakeCount(size_t fallback) {
        if (m_rest.empty() || !IsDigit(m_rest.front()))
            return fallback;
        uint64_t count = 0;
        for (; !m_rest.empty() && IsDigit(m_rest.front()); m_rest.remove_prefix(1))
            if ((count = count * 10 + (m_rest.front() - '0')) > kMaxCount)
                throw FormatError("a size in the format is too large");
        return static_cast<size_t>(count);
    }

    void SetAlignment(size_t alignment) {
        if (!std::has_single_bit(alignment))
            throw FormatError("an alignment is a power of 2");
        m_alignment = alignment;
    }

    std::string_view m_rest;
    bool m_big_endian = std::endian::native == std::endian::big;
    size_t m_alignment = 1;
};

uint64_t BitsOf(const Slot& slot, const Item& item) {
    if (item.m_kind == Item::Kind::Float) {
        return item.m_size == sizeof(float) ? std::bit_cast<uint32_t>(static_cast<float>(slot.Number()))
                                            : std::bit_cast<uint64_t>(slot.Number());
    }
    const bool positive = slot.GetKind() == Slot::Kind::Number && slot.Number() >= 0;
    return positive ? Convert<uint64_t>::Read(slot) : static_cast<uint64_t>(Convert<int64_t>::Read(slot));
}

void AppendText(Bytes& out, const Slot& slot, const Item& item) {
    if (slot.IsNil())
        slot.Reject("string");
    const std::string_view text = slot.Text();
    if (text.size() < item.m_size)
        throw RangeError("string too short");
    out += item.IsVariable() ? text : text.substr(0, item.m_size);
    if (item.m_kind != Item::Kind::Terminated)
        return;
    if (text.find('\0') != std::string_view::npos)
        throw RangeError("string contains zeros");
    out += '\0';
}

int Pack(lua_State* lua) {
    Format format(Slot(lua, 1).Text());
    Bytes out;
    int argument = 1;
    while (const std::optional<Item> item = format.Next()) {
        out.append(format.PaddingBefore(*item, out.size()), '\0');
        if (item->m_kind == Item::Kind::Padding) {
            out += '\0';
        } else if (item->m_kind == Item::Kind::Characters || item->m_kind == Item::Kind::Terminated) {
            AppendText(out, Slot(lua, ++argument), *item);
        } else {
            const uint64_t bits = BitsOf(Slot(lua, ++argument), *item);
            for (size_t i = 0; i < item->m_size; ++i)
                out += static_cast<char>(bits >> format.ShiftOf(i, item->m_size));
        }
    }
    return PushResult(lua, out);
}

BytesView Take(BytesView data, size_t& offset, size_t size) {
    if (offset > data.size() || size > data.size() - offset)
        throw RangeError("data string too short");
    return data.substr(std::exchange(offset, offset + size), size);
}

Value NumberOf(BytesView bytes, const Item& item, const Format& format) {
    uint64_t bits = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        bits |= uint64_t{Unsigned(bytes)[i]} << format.ShiftOf(i, bytes.size());
    if (item.m_kind == Item::Kind::Float)
        return bytes.size() == sizeof(float) ? std::bit_cast<float>(static_cast<uint32_t>(bits))
                                             : std::bit_cast<double>(bits);
    const size_t unused = 8 * (kWidestInteger - bytes.size());
    return item.m_kind == Item::Kind::Unsigned ? ToScript(bits) : static_cast<int64_t>(bits << unused) >> unused;
}

/// "c0" takes its length from the number before it, which it replaces.
size_t TakeLength(std::vector<Value>& values) {
    if (values.empty() || !values.back().IsNumber() || !(values.back().AsNumber() >= 0))
        throw FormatError("format 'c0' needs a previous size");
    const auto length = Truncate<size_t>(values.back().AsNumber());
    values.pop_back();
    return length;
}

int Unpack(lua_State* lua) {
    Format format(Slot(lua, 1).Text());
    const BytesView data = Slot(lua, 2).Text();
    const double start = Slot(lua, 3).IsNil() ? 1 : Slot(lua, 3).Number();
    if (!(start >= 1 && start <= static_cast<double>(data.size()) + 1))
        throw RangeError("the position is outside the string");

    size_t offset = Truncate<size_t>(start) - 1;
    std::vector<Value> values;
    while (const std::optional<Item> item = format.Next()) {
        offset += format.PaddingBefore(*item, offset);
        if (item->m_kind == Item::Kind::Padding) {
            Take(data, offset, 1);
        } else if (item->m_kind == Item::Kind::Terminated) {
            values.emplace_back(Take(data, offset, data.substr(offset).find('\0')));
            ++offset;
        } else if (item->m_kind == Item::Kind::Characters) {
            const size_t length = item->IsVariable() ? TakeLength(values) : item->m_size;
            values.emplace_back(Take(data, offset, length));
        } else {
            values.push_back(NumberOf(Take(data, offset, item->m_size), *item, format));
        }
    }
    values.emplace_back(offset + 1);
    for (const Value& value : values)
        Push(lua, value);
    return CountOf(values);
}

int Size(lua_State* lua) {
    Format format(Slot(lua, 1).Text());
    size_t size = 0;
    while (const std::optional<Item> item = format.Next()) {
        if (item->IsVariable())
            throw FormatError("'s' and 'c0' have no fixed size");
        size = CheckedAdd(size, format.PaddingBefore(*item, size) + item->m_size);
    }
    return PushResult(lua, static_cast<double>(size));
}

}  // namespace

int OpenStruct(lua_State* lua) {
    constexpr luaL_Reg kFunctions[] = {
        {"pack", Trampoline<Pack>}, {"unpack", Trampoline<Unpack>}, {"size", Trampoline<Size>}, {}};
    lua_newtable(lua);
    luaL_setfuncs(lua, kFunctions, 0);
    return 1;
}

}  // namespace kavo::script
