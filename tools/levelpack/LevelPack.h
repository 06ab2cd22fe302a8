#pragma once
// Turns the readable level and chunk files under an asset folder into the level strings that the game
// carries: levels/*.json in the order of their names, chunks/*.json and the endless layout chunks/endless.json.
// Everything is read strictly and checked, and every string is read back as the game reads it, so content that
// the game would refuse or misread fails here, naming its file.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/records/ChunkData.h"
#include "level/records/ChunkDataInfo.h"
#include "level/records/EndlessModeDefineSO.h"
#include "level/records/LevelDataSO.h"

namespace lf {

class LevelPackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PackedLevel {
    std::string name;  // the file's name without ".json"
    std::string levelString;
};

struct PackedChunkInfo {
    ChunkDataInfo info;
    std::vector<std::vector<std::string>> chunkNames;  // by pack, the file names behind `datas`
};

struct LevelPackResult {
    std::vector<PackedLevel> levels;
    EndlessModeDefineSO endless;
    std::vector<PackedChunkInfo> chunkInfos;
    std::vector<std::string> warnings;
};

class LevelPack {
public:
    static constexpr const char* LayoutFile = "endless.json";

    LevelPack(std::filesystem::path assetFolder, std::string passPhrase);

    // Throws LevelPackError, whose text begins with the file at fault.
    LevelPackResult Pack() const;

    // A readable level or chunk file as records, checked; throws LevelPackError.
    static LevelDataSO ReadLevel(const std::filesystem::path& file);
    static ChunkData ReadChunk(const std::filesystem::path& file);
    // The document and the level string of checked records; the string is read back, and anything the game
    // would read otherwise throws LevelPackError.
    static std::string Document(const LevelDataSO& level);
    static std::string Document(const ChunkData& chunk);
    std::string LevelString(const LevelDataSO& level) const;
    std::string LevelString(const ChunkData& chunk) const;

private:
    void PackEndless(LevelPackResult& result) const;

    std::filesystem::path _assetFolder;
    std::string _passPhrase;
};

}  // namespace lf
