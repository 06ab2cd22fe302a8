// Feeds bytes to the level-string decoder and to the readers of level and chunk documents. The first byte picks
// the layer that the rest enters at: a level string, gzip data, or a document, so that mutations reach the
// readers behind the cipher too. Only the codec's and the readers' own errors are expected; anything else,
// a crash, a hang or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Bytes.h"
#include "engine/data/Json.h"
#include "level/codec/LevelConvert.h"
#include "level/records/ChunkData.h"
#include "level/records/LevelDataSO.h"
#include "level/records/LevelDocument.h"

namespace {

void ReadBoth(const std::string& document) {
    try {
        lf::LevelDataSO::FromJsonText(document);
    } catch (const lf::LevelDocumentError&) {
    }
    try {
        lf::ChunkData::FromJsonText(document);
    } catch (const lf::LevelDocumentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 3) {
            case 0:
                ReadBoth(lf::LevelConvert::Decode(rest, "volley_marchward"));
                break;
            case 1:
                ReadBoth(lf::ToText(lf::LevelConvert::GzipDecompress(lf::AsBytes(rest))));
                break;
            default:
                ReadBoth(std::string(rest));
                break;
        }
    } catch (const lf::DataError&) {
    }
    return 0;
}
