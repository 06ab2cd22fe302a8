/*
 * Parses the text under the document limits, then has the reader fill a default chunk from it.
 */
#include "level/records/ChunkData.h"

#include "level/records/LevelDocument.h"
#include "level/records/RecordReader.h"

namespace lf {

ChunkData ChunkData::FromJsonText(std::string_view text) {
    const Json document = LevelDocument::Parse(text);
    ChunkData chunk;
    RecordReader::Read(document, chunk);
    return chunk;
}

}  // namespace lf
