/*
 * Packs an asset folder into level strings. A file is parsed to JSON, stripped of comments,
 * relieved of its enemy blocks, read strictly into records, joined with the expanded enemies and
 * checked; LevelString then encodes it and compares what decodes again. Pack does this for the
 * levels, then has PackEndless do it for the chunks and put their strings in place of the chunk
 * names in the layout. The helpers throw without naming the file, and InFile around them adds it.
 * Errors end the run, while unused chunks only give warnings.
 */
#include "levelpack/LevelPack.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "level/codec/LevelConvert.h"
#include "level/records/LevelDocument.h"
#include "level/records/RecordPath.h"
#include "level/records/RecordWriter.h"
#include "levelpack/AuthoringReader.h"
#include "levelpack/ContentChecks.h"
#include "levelpack/EndlessLayout.h"
#include "levelpack/EnemyBlock.h"

namespace lf {
namespace {

namespace fs = std::filesystem;

// Runs `read`, naming `file` in whatever it throws.
template <typename Read>
auto InFile(const fs::path& file, Read&& read) {
    // Turns every standard exception, whether from the parser, the records or the checks, into one
    // type. Nesting two calls for a file would put its name in the text twice.
    try {
        return read();
    } catch (const std::exception& error) {
        throw LevelPackError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// "line 3, column 14" for a parser's "at offset 57".
std::string WithLineAndColumn(const std::string& message, std::string_view text) {
    // Searches from the end, where the parser puts the offset; a message without one is returned
    // unchanged.
    const size_t at = message.rfind("at offset ");
    if (at == std::string::npos) return message;
    // The clamp keeps the iterators below inside the text even if the offset lies past its end.
    const size_t offset = std::min<size_t>(std::stoul(message.substr(at + 10)), text.size());
    const size_t line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    // Finds the last newline before the offset. If the only one is at index 1 and the offset is 4,
    // the line is 2 and the column 4 - 2 + 1 = 3. Offset 0 has nothing before it and gives column
    // 1.
    const size_t lineStart = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const size_t column = offset - (lineStart == std::string_view::npos || offset == 0 ? 0 : lineStart + 1) + 1;
    return fmt::format("{}at line {}, column {}", message.substr(0, at), line, column);
}

// Members whose names begin with "//" are the author's comments.
void DropComments(Json& json) {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) DropComments(item);
    } else if (json.IsObject()) {
        Json::Object& members = json.AsObject();
        std::erase_if(members, [](const Json::Member& member) { return member.first.starts_with("//"); });
        for (Json::Member& member : members) DropComments(member.second);
    }
}

Json ReadJsonFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw LevelPackError("cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    std::string error;
    std::optional<Json> json = Json::TryParse(text.str(), &error);
    if (!json) throw LevelPackError(WithLineAndColumn(error, text.str()));
    // Must run before the records are read, because AuthoringReader fails on any member that a
    // record does not declare.
    DropComments(*json);
    return std::move(*json);
}

// Takes the crowds written as blocks out of `content` and gives their enemies.
std::vector<EnemyData> TakeEnemyBlocks(Json& content, RecordPath& path) {
    std::vector<EnemyData> enemies;
    const Json* blocks = content.Find("enemyBlocks");
    if (!blocks) return enemies;
    std::vector<EnemyBlock> read;
    path.Push("enemyBlocks");
    AuthoringReader::ReadValue(*blocks, read, path);
    for (size_t i = 0; i < read.size(); ++i) {
        const EnemyBlock& block = read[i];
        path.Push(i);
        if (block.rows < 1 || block.columns < 1) path.Fail("needs at least one row and one column");
        // Multiplied in 64 bits, as 100000 rows of 100000 columns would overflow 32. Tested before
        // Expand, so that a mistyped count does not reserve memory for its enemies.
        if (static_cast<int64_t>(block.rows) * block.columns > EnemyBlock::MaxEnemies)
            path.Fail(fmt::format("holds more than {} enemies", EnemyBlock::MaxEnemies));
        if (!(block.hp > 0)) path.Fail("needs hp above 0, or its enemies cannot be shot");
        const std::vector<EnemyData> expanded = block.Expand();
        enemies.insert(enemies.end(), expanded.begin(), expanded.end());
        path.Pop();
    }
    path.Pop();
    // Removed only now, since blocks points into content, but before the caller's strict read,
    // which would meet it as a member of the surrounding record.
    content.Remove("enemyBlocks");
    return enemies;
}

LevelDataSO ParseLevel(const fs::path& file) {
    Json document = ReadJsonFile(file);
    RecordPath path;
    std::vector<EnemyData> crowd;
    // A mapData that is missing or not an object is left for the strict read below to judge.
    if (Json* map = document.Find("mapData"); map && map->IsObject()) {
        path.Push("mapData");
        crowd = TakeEnemyBlocks(*map, path);
        path.Pop();
    }
    LevelDataSO level = AuthoringReader::Read<LevelDataSO>(document, path);
    // Block enemies follow those listed singly, so an index in enemyDatas past the listed ones
    // belongs to a block.
    level.mapData.enemyDatas.insert(level.mapData.enemyDatas.end(), crowd.begin(), crowd.end());
    ContentChecks::CheckLevel(level);
    return level;
}

ChunkData ParseChunk(const fs::path& file) {
    Json document = ReadJsonFile(file);
    RecordPath path;
    std::vector<EnemyData> crowd;
    if (document.IsObject()) crowd = TakeEnemyBlocks(document, path);
    ChunkData chunk = AuthoringReader::Read<ChunkData>(document, path);
    chunk.enemyDatas.insert(chunk.enemyDatas.end(), crowd.begin(), crowd.end());
    ContentChecks::CheckChunk(chunk);
    return chunk;
}

// The readable files of a folder, sorted by name; none when the folder is missing.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code passed, a missing folder yields an empty range instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, and the order made here becomes that of the packed levels.
    // Names compare as text, so 10.json comes before 2.json.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

LevelPack::LevelPack(std::filesystem::path assetFolder, std::string passPhrase)
    : _assetFolder(std::move(assetFolder)), _passPhrase(std::move(passPhrase)) {}

LevelDataSO LevelPack::ReadLevel(const std::filesystem::path& file) {
    return InFile(file, [&] { return ParseLevel(file); });
}

ChunkData LevelPack::ReadChunk(const std::filesystem::path& file) {
    return InFile(file, [&] { return ParseChunk(file); });
}

std::string LevelPack::Document(const LevelDataSO& level) { return RecordWriter::Write(level).Dump(); }

std::string LevelPack::Document(const ChunkData& chunk) { return RecordWriter::Write(chunk).Dump(); }

std::string LevelPack::LevelString(const LevelDataSO& level) const {
    const std::string levelString = LevelConvert::Encode(Document(level), _passPhrase);
    // Goes the way back through decoding and the game's reader. Comparing whole records shows a
    // field lost or altered on the way, and a document that cannot be read leaves back empty and
    // fails too.
    const std::optional<LevelDataSO> back = LevelDataSO::FromJsonText(LevelConvert::Decode(levelString, _passPhrase));
    if (!back || *back != level) throw LevelPackError("the game would read this level otherwise than it is written");
    return levelString;
}

std::string LevelPack::LevelString(const ChunkData& chunk) const {
    const std::string levelString = LevelConvert::Encode(Document(chunk), _passPhrase);
    if (ChunkData::FromJsonText(LevelConvert::Decode(levelString, _passPhrase)) != chunk)
        throw LevelPackError("the game would read this chunk otherwise than it is written");
    return levelString;
}

LevelPackResult LevelPack::Pack() const {
    LevelPackResult result;
    // Calls ParseLevel rather than ReadLevel, because ReadLevel names the file itself and the
    // InFile here has to cover LevelString as well.
    for (const fs::path& file : JsonFiles(_assetFolder / "levels"))
        result.levels.push_back({file.stem().string(), InFile(file, [&] { return LevelString(ParseLevel(file)); })});
    if (result.levels.empty())
        throw LevelPackError(fmt::format("{}: holds no level", (_assetFolder / "levels").string()));
    PackEndless(result);
    return result;
}

void LevelPack::PackEndless(LevelPackResult& result) const {
    const fs::path folder = _assetFolder / "chunks";
    std::map<std::string, std::string> chunks;  // by file name without ".json"
    for (const fs::path& file : JsonFiles(folder)) {
        if (file.filename() == LayoutFile) continue;
        // Chunks are checked and encoded before the layout is looked at, so a bad chunk fails the
        // pack even if no map uses it.
        chunks[file.stem().string()] = InFile(file, [&] { return LevelString(ParseChunk(file)); });
    }
    const fs::path layoutFile = folder / LayoutFile;
    // Without a layout the endless part of the result stays empty. That is no error, and gives a
    // warning only if there are chunks.
    if (!fs::exists(layoutFile)) {
        if (!chunks.empty())
            result.warnings.push_back(fmt::format("{}: missing, so no chunk is played", layoutFile.string()));
        return;
    }
    std::set<std::string> used;
    InFile(layoutFile, [&] {
        RecordPath path;
        const EndlessLayout layout = AuthoringReader::Read<EndlessLayout>(ReadJsonFile(layoutFile), path);
        const auto chunkString = [&](const std::string& name, RecordPath& at) -> std::string {
            // An empty name passes through as an empty string, since a slot may leave out
            // dataFirst or dataDefault; the pack loop below, which needs a chunk, tests for it
            // first.
            if (name.empty()) return {};
            const auto found = chunks.find(name);
            if (found == chunks.end()) at.Fail(fmt::format("names no file chunks/{}.json", name));
            used.insert(name);
            return found->second;
        };

        // The tiers must be packed before the maps, because drawable searches result.chunkInfos.
        path.Push("chunkDataInfos");
        for (size_t t = 0; t < layout.chunkDataInfos.size(); ++t) {
            PackedChunkInfo packed{layout.chunkDataInfos[t], {}};
            path.Push(t);
            path.Push("chunkDataPacks");
            for (size_t p = 0; p < packed.info.chunkDataPacks.size(); ++p) {
                std::vector<std::string>& datas = packed.info.chunkDataPacks[p].datas;
                path.Push(p);
                if (datas.empty()) path.Fail("a pack needs at least one chunk");
                // Copied while datas still holds names; the loop below overwrites them with level
                // strings.
                packed.chunkNames.push_back(datas);
                path.Push("datas");
                for (size_t d = 0; d < datas.size(); ++d) {
                    path.Push(d);
                    if (datas[d].empty()) path.Fail("names no chunk");
                    datas[d] = chunkString(datas[d], path);
                    path.Pop();
                }
                path.Pop();
                path.Pop();
            }
            path.Pop();
            path.Pop();
            result.chunkInfos.push_back(std::move(packed));
        }
        path.Pop();

        const auto drawable = [&](const ChunkDefine& slot) {
            // One matching pack is enough, as a pack without chunks has already failed above.
            for (const PackedChunkInfo& packed : result.chunkInfos) {
                if (packed.info.chunkType != slot.chunkType) continue;
                for (const ChunkDataPack& pack : packed.info.chunkDataPacks)
                    if (pack.packType == slot.chunkPackType) return true;
            }
            return false;
        };
        // Takes the slots by value, as the layout is const, and returns the copy with its names
        // replaced by level strings.
        const auto packSlots = [&](std::vector<ChunkDefine> slots, std::string_view member) {
            path.Push(member);
            for (size_t s = 0; s < slots.size(); ++s) {
                ChunkDefine& slot = slots[s];
                path.Push(s);
                // dataFirst alone does not satisfy this: a slot needs a pack to draw from or a
                // dataDefault.
                if (slot.dataDefault.empty() && !drawable(slot))
                    path.Fail(fmt::format("no pack of type {} in tier {} to draw from, and no dataDefault",
                                          LevelEnumName(slot.chunkPackType), LevelEnumName(slot.chunkType)));
                path.Push("dataFirst");
                slot.dataFirst = chunkString(slot.dataFirst, path);
                path.Pop();
                path.Push("dataDefault");
                slot.dataDefault = chunkString(slot.dataDefault, path);
                path.Pop();
                path.Pop();
            }
            path.Pop();
            return slots;
        };

        if (layout.endlessLevels.empty()) path.Fail("needs at least one map in endlessLevels");
        path.Push("endlessLevels");
        for (size_t m = 0; m < layout.endlessLevels.size(); ++m) {
            const EndlessLevel& map = layout.endlessLevels[m];
            path.Push(m);
            if (map.loopChunks.empty()) path.Fail("needs loopChunks, or the endless track would end");
            result.endless.endlessLevels.push_back(
                {packSlots(map.startChunks, "startChunks"), packSlots(map.loopChunks, "loopChunks")});
            path.Pop();
        }
        path.Pop();
        return 0;
    });
    // The map is sorted by name, so these warnings come in the same order on each run.
    for (const auto& [name, levelString] : chunks)
        if (!used.contains(name))
            result.warnings.push_back(
                fmt::format("{}: not in {}, so never played", (folder / (name + ".json")).string(), LayoutFile));
}

}  // namespace lf
