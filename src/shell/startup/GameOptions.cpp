/*
 * Turns the command line into GameOptions and tells the caller whether to go on or to exit, and
 * with what status. CLI11 fills the options first; the size and the time are then matched against
 * strict patterns and converted, and the two input files are only tested for being openable, not
 * parsed. Each rejected input goes through Fail, which prints one line and yields status 2.
 */
#include "shell/startup/GameOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>

#include "engine/core/Version.h"

namespace lf {
namespace {

// A folder opens as a stream too, and then reads as nothing.
bool Readable(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream file(path);
    return static_cast<bool>(file);
}

// The pattern admits only two to five digits a side, so stof cannot throw: 540x960 gives (540,
// 960), while 9x960 and 540X960 give nothing.
std::optional<Vec2> ParseSize(const std::string& text) {
    static const std::regex pattern(R"(^(\d{2,5})x(\d{2,5})$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    return Vec2(std::stof(match[1]), std::stof(match[2]));
}

std::optional<int64_t> ParseUtc(const std::string& text) {
    static const std::regex pattern(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})Z$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = std::stoi(match[1]) - 1900;
    tm.tm_mon = std::stoi(match[2]) - 1;
    tm.tm_mday = std::stoi(match[3]);
    tm.tm_hour = std::stoi(match[4]);
    tm.tm_min = std::stoi(match[5]);
    tm.tm_sec = std::stoi(match[6]);
    // timegm rewrites tm in place, so the fields as typed are kept for the comparison: 2026-02-30
    // comes back as March 2, its month no longer matches, and it is refused.
    const std::tm given = tm;
    const time_t seconds = timegm(&tm);
    // timegm carries a 13th month or a 61st minute over; only a time that needs no carrying is one.
    if (tm.tm_year != given.tm_year || tm.tm_mon != given.tm_mon || tm.tm_mday != given.tm_mday ||
        tm.tm_hour != given.tm_hour || tm.tm_min != given.tm_min || tm.tm_sec != given.tm_sec)
        return std::nullopt;
    return static_cast<int64_t>(seconds) * 1000;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "lanefire: %s\n", message.c_str());
    return 2;
}

}  // namespace

ParseOutcome ParseGameOptions(int argc, char** argv, GameOptions& options, bool forDriver) {
    CLI::App app{forDriver ? "Lanefire's test driver: the real game, headless, in virtual time"
                           : "Lanefire: steer the squad, pick the gates, beat the boss"};
    std::string size, now;
    bool version = false;
    app.add_option("--data-dir", options.dataDir, "Folder of the save");
    app.add_option("--size", size, "Window size in pixels, WxH");
    app.add_option("--remote-config", options.remoteConfigFile, "JSON object of remote configuration values");
    app.add_option("--conversion-data", options.conversionDataFile, "Attribution conversion data");
    app.add_flag("--version", version, "Print the version");
    // Two 32-bit draws make the 64-bit seed; the first is widened before the shift, since shifting
    // a 32-bit value by 32 is undefined. The driver keeps the seed already in options unless
    // --seed is given.
    if (!forDriver) options.seed = (uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    if (forDriver) {
        app.add_option("--seed", options.seed, "Random seed");
        app.add_option("--now", now, "Wall clock at start, e.g. 2026-03-02T12:00:00Z");
    }
    // CallForHelp derives from ParseError, so it must be caught first, or --help would be reported
    // as a bad option with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return {true, 0};
    } catch (const CLI::ParseError& error) {
        return {true, Fail(error.what())};
    }
    // Answered before the values are checked, so --version beside a malformed --size still prints
    // the version.
    if (version) {
        std::printf("lanefire %s\n", kVersion);
        return {true, 0};
    }
    if (!size.empty()) {
        options.size = ParseSize(size);
        if (!options.size) return {true, Fail("--size wants WxH in pixels, such as 540x960, not " + size)};
    }
    if (!now.empty()) {
        options.nowUtcMs = ParseUtc(now);
        if (!options.nowUtcMs) return {true, Fail("--now wants a UTC time such as 2026-03-02T12:00:00Z, not " + now)};
    }
    for (const std::string* file : {&options.remoteConfigFile, &options.conversionDataFile})
        if (!file->empty() && !Readable(*file)) return {true, Fail("cannot read " + *file)};
    return {};
}

}  // namespace lf
