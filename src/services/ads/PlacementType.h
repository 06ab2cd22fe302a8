#pragma once
// The ad formats, as flags that a network's table row combines with OR.
#include <cstdint>
#include <string_view>

namespace lf {

enum class PlacementType : int32_t {
    None = 0,
    Banner = 2,
    Interstitial = 4,
    RewardedAd = 8,
    OpenAd = 16,
    NativeAd = 32,
};

// Every format in ascending order, None first.
inline constexpr PlacementType kPlacementTypes[] = {PlacementType::None,         PlacementType::Banner,
                                                    PlacementType::Interstitial, PlacementType::RewardedAd,
                                                    PlacementType::OpenAd,       PlacementType::NativeAd};

std::string_view PlacementTypeName(PlacementType type);

inline int32_t operator&(int32_t flags, PlacementType type) { return flags & static_cast<int32_t>(type); }

}  // namespace lf
