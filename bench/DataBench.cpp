#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/data/AesCbc.h"
#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/data/KeyValueStore.h"

namespace {

// A flush at the end of a frame in which a few keys changed: the coins, a counter and a record's text.
void KeyValueStoreFlush(benchmark::State& state) {
    char pattern[] = "/tmp/lanefire-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
        lf::KeyValueStore store(folder);
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(64, 'v'));
        store.Flush();
        const std::string record(600, 'r');
        int64_t n = 0;
        for (auto _ : state) {
            ++n;
            for (int64_t k = 0; k < state.range(0); ++k) store.SetLong("changed" + std::to_string(k), n);
            store.SetString("record", record + std::to_string(n));
            if (!store.Flush()) state.SkipWithError("the flush failed");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(KeyValueStoreFlush)->Arg(2)->Arg(10)->Unit(benchmark::kMicrosecond);

const char* const Record =
    R"({"resouces":{"CoinToken":123456789012345678901234567890,"DiamondToken":42},"StartDate":)"
    R"("2026-03-02T12:00:00.25+01:00","intValues":{"a":1,"b":2},"floatValues":{"x":1.5},"list":[1,2,3,4,5]})";

void JsonParseRecord(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lf::Json::Parse(Record));
}
BENCHMARK(JsonParseRecord);

// What saving one record costs on top of writing its JSON: encipher and Base64.
void SaveEnvelope(benchmark::State& state) {
    const lf::AesCbc aes(lf::AsBytes("73918264055193728460319275846203"), lf::AsBytes("8275193046281739"));
    const std::string text = lf::Json::Parse(Record).Dump();
    for (auto _ : state) benchmark::DoNotOptimize(lf::Base64Encode(aes.Encrypt(lf::AsBytes(text))));
}
BENCHMARK(SaveEnvelope);

}  // namespace
