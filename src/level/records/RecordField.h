#pragma once
// How a level record describes itself: the JSON name and the field of each member, in order. One description
// serves the game's reader, the writer of level documents and the authoring checks of the level tool.
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace lf {

template <typename R, typename T>
struct RecordField {
    using Record = R;
    using Value = T;

    std::string_view name;
    T R::* member;
};

template <typename R, typename T>
constexpr RecordField<R, T> Field(std::string_view name, T R::* member) {
    return {name, member};
}

// A record gives its members as `static constexpr auto Fields()`, a tuple of RecordField.
template <typename R>
concept LevelRecord = requires { R::Fields(); };

// An enumeration of the level records; `NamesOf(E{})` gives its value names, value 0 first.
template <typename E>
concept NamedLevelEnum = std::is_enum_v<E> && requires(E value) {
    { NamesOf(value) } -> std::convertible_to<std::span<const std::string_view>>;
};

// The value's name, or its number when it has none (records keep values outside the enumeration).
template <NamedLevelEnum E>
std::string LevelEnumName(E value) {
    const auto names = NamesOf(value);
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (number >= 0 && static_cast<size_t>(number) < names.size()) return std::string(names[number]);
    return std::to_string(number);
}

}  // namespace lf
