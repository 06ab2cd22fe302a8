// lanefire-levelpack: turns the readable levels and chunks under assets/ into level strings. The build runs
// `pack`, so a level that does not pass fails the build; `string` and `document` serve level authors, for
// remote levels and for a look at what the game reads.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "level/codec/LevelConvert.h"
#include "levelpack/LevelPack.h"
#include "levelpack/PackedSource.h"

namespace {

namespace fs = std::filesystem;

// Leaves an unchanged file alone, so that the build does not compile it again.
void WriteIfChanged(const fs::path& file, const std::string& text) {
    std::ifstream existing(file, std::ios::binary);
    std::ostringstream old;
    if (existing) old << existing.rdbuf();
    if (existing && old.str() == text) return;
    existing.close();
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw lf::LevelPackError(file.string() + ": cannot be written");
}

// A file in a folder named "chunks" is a chunk; any other a level.
bool IsChunkFile(const fs::path& file) { return file.parent_path().filename() == "chunks"; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Turns the readable levels and chunks under assets/ into level strings."};
    app.require_subcommand(1);
    std::string assets, output, file;
    CLI::App* packCommand = app.add_subcommand("pack", "check every level and chunk and write the packed C++ source");
    packCommand->add_option("assets", assets, "the asset folder")->required()->check(CLI::ExistingDirectory);
    packCommand->add_option("output", output, "the C++ source to write")->required();
    CLI::App* checkCommand = app.add_subcommand("check", "check every level and chunk");
    checkCommand->add_option("assets", assets, "the asset folder")->required()->check(CLI::ExistingDirectory);
    CLI::App* stringCommand = app.add_subcommand("string", "print the level string of one level or chunk file");
    stringCommand->add_option("file", file, "a file under levels/ or chunks/")->required()->check(CLI::ExistingFile);
    CLI::App* documentCommand = app.add_subcommand("document", "print the document that the game reads from one file");
    documentCommand->add_option("file", file, "a file under levels/ or chunks/")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        const lf::LevelPack packer(assets, lf::LevelConvert::PassPhrase());
        if (*packCommand || *checkCommand) {
            const lf::LevelPackResult packed = packer.Pack();
            for (const std::string& warning : packed.warnings)
                std::fprintf(stderr, "lanefire-levelpack: %s\n", warning.c_str());
            if (*packCommand) WriteIfChanged(output, lf::PackedSource::Write(packed));
        } else if (IsChunkFile(file)) {
            const lf::ChunkData chunk = lf::LevelPack::ReadChunk(file);
            std::cout << (*stringCommand ? packer.LevelString(chunk) : lf::LevelPack::Document(chunk)) << "\n";
        } else {
            const lf::LevelDataSO level = lf::LevelPack::ReadLevel(file);
            std::cout << (*stringCommand ? packer.LevelString(level) : lf::LevelPack::Document(level)) << "\n";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanefire-levelpack: %s\n", error.what());
        return 1;
    }
    return 0;
}
