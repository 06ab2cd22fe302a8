/*
 * Draws packs without replacement from one bag per asset and type, refilling a bag only when it is
 * empty. Bags are keyed by the asset's address and hold indices, so assets must neither move nor
 * change their packs before Clear.
 */
#include "level/endless/ChunkPackBags.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Random.h"

namespace lf {
namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

bool ChunkPackBags::IsUsable(const ChunkDataPack& pack) {
    return !pack.datas.empty() && std::none_of(pack.datas.begin(), pack.datas.end(), IsBlank);
}

int32_t ChunkPackBags::Draw(const ChunkDataInfo& info, ChunkPackType type, Random& random) {
    const Key key{&info, type};
    std::vector<int32_t>& bag = _bags[key];
    if (bag.empty())
        for (size_t i = 0; i < info.chunkDataPacks.size(); ++i)
            if (info.chunkDataPacks[i].packType == type && IsUsable(info.chunkDataPacks[i]))
                bag.push_back(static_cast<int32_t>(i));
    auto drawn = static_cast<size_t>(random.Range(0, static_cast<int32_t>(bag.size())));
    auto last = _lastPack.find(key);
    // Matters on a cycle's first draw: from {0, 2, 5} with 5 drawn last, position 2 steps round to
    // pack 0. A lone usable pack does repeat.
    if (bag.size() > 1 && last != _lastPack.end() && bag[drawn] == last->second) drawn = (drawn + 1) % bag.size();
    const int32_t pack = bag[drawn];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(drawn));
    _lastPack[key] = pack;
    return pack;
}

void ChunkPackBags::Clear() {
    _bags.clear();
    _lastPack.clear();
}

}  // namespace lf
