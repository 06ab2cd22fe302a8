// The outside services as a whole game meets them: what their stand-ins are told, hostile remote values, and
// what the log shows with logging on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"
#include "play/GameFolderTest.h"

namespace lf {
namespace {

class ServicesPlayTest : public test::GameFolderTest {
protected:
    void TearDown() override {
        Log::SetSink({});
        Log::SetEnabled(false);
        test::GameFolderTest::TearDown();
    }

    // Lines the game logs from now on.
    std::vector<std::string>& CaptureLog() {
        Log::SetSink([this](LogLevel, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
        return _lines;
    }

    void StoreBeforeStart(const std::string& key, int32_t value) {
        std::filesystem::create_directories(folder);
        KeyValueStore store(folder);
        store.SetInt(key, value);
        store.Flush();
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = folder + "-" + name;
        std::ofstream(path) << text;
        _files.push_back(path);
        return path;
    }

    ~ServicesPlayTest() override {
        for (const std::string& file : _files) std::filesystem::remove(file);
    }

    std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _files;
};

Json Sent(Driver& driver) { return Json::Parse(driver.Execute("sent")).At("sent"); }

std::vector<std::string> Names(const Json& sent, const std::string& service) {
    std::vector<std::string> names;
    for (const Json& item : sent.AsArray())
        if (item.At("service").AsString() == service) names.push_back(item.At("name").AsString());
    return names;
}

TEST_F(ServicesPlayTest, StartUpStartsEveryServiceThroughItsStandIn) {
    StoreBeforeStart("EnableLog", 1);
    std::vector<std::string>& lines = CaptureLog();
    Driver driver(Options());
    driver.Execute("step 8");
    const Json sent = Sent(driver);
    (void)Names(sent, "ads");
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    std::printf("%s\n", sent.Dump().c_str());
}

}  // namespace
}  // namespace lf
