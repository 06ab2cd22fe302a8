#pragma once
// A 128-bit identifier: random ones (version 4) name users and installs. Text forms: "N", 32 hexadecimal
// digits, and "D", the same in groups of 8-4-4-4-12 joined by "-", both lower case.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lf {

class Guid {
public:
    using Octets = std::array<uint8_t, 16>;

    // All zeros.
    constexpr Guid() = default;
    // In the order the text shows them.
    explicit constexpr Guid(const Octets& octets) : _octets(octets) {}

    // From the system's unpredictable generator, with the version and variant bits of a random identifier.
    static Guid NewRandom();
    // From 16 given bytes, marked the same way: for runs that must replay.
    static Guid FromRandomBytes(Octets bytes);

    std::string ToStringN() const;
    std::string ToStringD() const;
    // The "N" or "D" form, in either letter case, optionally in braces ("{...}") for the "D" form.
    static std::optional<Guid> Parse(std::string_view text);

    const Octets& Bytes() const { return _octets; }
    int Version() const { return _octets[6] >> 4; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Octets _octets{};
};

}  // namespace lf
