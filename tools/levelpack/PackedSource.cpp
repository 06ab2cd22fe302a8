/*
 * Turns the packed levels into C++ source text that defines three functions: one for the level
 * list, one for the endless layout and one for the chunk tiers. Write lays down the header and
 * opens the namespace, then hands one string to three writers in turn, each of which appends a
 * whole function. The writers build nested initializers by hand, so each brace opened in one
 * append has to be closed by a later one. Strings, floats and enum values go through small helpers
 * that spell them as C++ literals and names.
 */
#include "levelpack/PackedSource.h"

#include <fmt/format.h>

namespace lf {
namespace {

// A C++ string literal. Octal escapes, unlike hexadecimal ones, cannot swallow the characters after them.
std::string Literal(const std::string& text) {
    std::string literal = "\"";
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE9 would be negative and print with a minus sign;
        // unsigned, it becomes \351. Three padded digits matter too: byte 1 before the character 2
        // gives \0012, while \12 would read as one newline.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            literal += fmt::format("\\{}", c);
        else if (byte < 0x20 || byte >= 0x7F)
            literal += fmt::format("\\{:03o}", byte);
        else
            literal += c;
    }
    return literal + "\"";
}

// A float literal that reads back as the same value.
std::string FloatLiteral(float value) {
    std::string text = fmt::format("{}", value);
    // A whole number prints without a point, and 3f is no valid literal: 3 becomes 3.0f, while 0.5
    // and 1e+20 only gain the f.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

// Nothing ties the type text to E; a mismatch shows only once the generated source is compiled.
template <NamedLevelEnum E>
std::string Enumerator(std::string_view type, E value) {
    return fmt::format("{}::{}", type, LevelEnumName(value));
}

// No slots give {}, an empty list.
void WriteSlots(std::string& out, const std::vector<ChunkDefine>& slots) {
    out += "{";
    for (const ChunkDefine& slot : slots) {
        // Designators must keep the order in which the struct declares its fields.
        out += fmt::format("\n                 {{.chunkType = {}, .chunkPackType = {},",
                           Enumerator("ChunkType", slot.chunkType), Enumerator("ChunkPackType", slot.chunkPackType));
        out += fmt::format("\n                  .dataFirst = {},\n                  .dataDefault = {}}},",
                           Literal(slot.dataFirst), Literal(slot.dataDefault));
    }
    out += "}";
}

void WriteLevels(std::string& out, const LevelPackResult& packed) {
    out += "LevelDataInfo PackedLevelDataInfo() {\n    return {.levelDatas = {\n";
    for (const PackedLevel& level : packed.levels)
        out += fmt::format("                // {}\n                {},\n", level.name, Literal(level.levelString));
    out += "            }};\n}\n\n";
}

void WriteEndless(std::string& out, const LevelPackResult& packed) {
    out += "EndlessModeDefineSO PackedEndlessModeDefine() {\n    return {.endlessLevels = {\n";
    for (const EndlessLevel& map : packed.endless.endlessLevels) {
        out += "                {.startChunks = ";
        WriteSlots(out, map.startChunks);
        out += ",\n                 .loopChunks = ";
        WriteSlots(out, map.loopChunks);
        out += "},\n";
    }
    out += "            }};\n}\n\n";
}

void WriteChunkInfos(std::string& out, const LevelPackResult& packed) {
    out += "std::vector<ChunkDataInfo> PackedChunkDataInfos() {\n    return {\n";
    for (const PackedChunkInfo& tier : packed.chunkInfos) {
        out += fmt::format("        {{.chunkType = {},\n         .chunkDataPacks = {{\n",
                           Enumerator("ChunkType", tier.info.chunkType));
        // Indexes, not iterators, because chunkNames runs parallel: chunkNames[p][d] names
        // datas[d] of pack p, so both need the same shape.
        for (size_t p = 0; p < tier.info.chunkDataPacks.size(); ++p) {
            const ChunkDataPack& pack = tier.info.chunkDataPacks[p];
            out +=
                fmt::format("             {{.packType = {}, .datas = {{\n", Enumerator("ChunkPackType", pack.packType));
            for (size_t d = 0; d < pack.datas.size(); ++d)
                out += fmt::format("                  // {}\n                  {},\n", tier.chunkNames[p][d],
                                   Literal(pack.datas[d]));
            // Appended without fmt, so both braces come out: they close datas and the pack.
            out += "              }},\n";
        }
        out += "         },\n         .hPBuffDistances = {";
        for (const HPBuffDistance& buff : tier.info.hPBuffDistances)
            out += fmt::format("\n             {{.minDistance = {}, .maxDistance = {}, .minHp = {}, .maxHp = {}}},",
                               FloatLiteral(buff.minDistance), FloatLiteral(buff.maxDistance), FloatLiteral(buff.minHp),
                               FloatLiteral(buff.maxHp));
        out += "}},\n";
    }
    out += "    };\n}\n\n";
}

}  // namespace

std::string PackedSource::Write(const LevelPackResult& packed) {
    std::string out =
        "// Made by lanefire-levelpack from the readable files under assets/levels and assets/chunks while building;\n"
        "// edit those instead.\n"
        "#include \"templates/levels/PackedLevels.h\"\n\n"
        "namespace lf {\n\n";
    WriteLevels(out, packed);
    WriteEndless(out, packed);
    WriteChunkInfos(out, packed);
    out += "}  // namespace lf\n";
    return out;
}

}  // namespace lf
