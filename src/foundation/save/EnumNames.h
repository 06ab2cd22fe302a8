#pragma once
// Value names of the enumerations that stored records use as map keys ("CoinToken", "FireRate"). An
// enumeration takes part by specialising EnumNames with a table of its values and names.
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace lf {

template <typename E>
struct EnumNames;  // static std::span<const std::pair<E, std::string_view>> Table();

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Table(); };

template <NamedEnum E>
std::optional<std::string_view> EnumName(E value) {
    for (const auto& [entry, name] : EnumNames<E>::Table())
        if (entry == value) return name;
    return std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [entry, entryName] : EnumNames<E>::Table())
        if (entryName == name) return entry;
    return std::nullopt;
}

}  // namespace lf
