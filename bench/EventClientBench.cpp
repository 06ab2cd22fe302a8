// The calling thread's share of tracking one event of 25 values: capture and hand-over to the storage thread,
// which stores the events meanwhile. Nothing is sent: the transport only keeps what it is given.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "eventclient/EventClient.h"

namespace lf {
namespace {

using namespace std::chrono_literals;

class KeepingTransport : public IEventTransport {
public:
    std::shared_ptr<IEventRequest> Send(std::string_view) override { return nullptr; }
};

EventValues TwentyFiveValues() {
    EventValues values;
    for (int i = 0; i < 25; ++i) {
        std::string name = "value_" + std::to_string(i);
        switch (i % 4) {
            case 0:
                values.emplace_back(name, i * 1000);
                break;
            case 1:
                values.emplace_back(name, "level_" + std::to_string(i));
                break;
            case 2:
                values.emplace_back(name, i * 0.25);
                break;
            default:
                values.emplace_back(name, i % 2 == 0);
        }
    }
    return values;
}

void Track(benchmark::State& state) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lanefire-bench-events-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        EventOptions options;
        options.SetEndpoint("https://127.0.0.1/push");
        options.SetStorageDirectory(folder.string());
        EventClientSetup setup;
        setup.nativeTransport = std::make_shared<KeepingTransport>();
        EventClient client(options, std::move(setup));
        client.Ready().Wait(10s);
        const EventValues values = TwentyFiveValues();
        WorkTask last = WorkTask::Completed();
        int64_t sinceWait = 0;
        for (auto _ : state) {
            last = client.TrackAsync("level_end", values);
            // The storage thread writes batches to disk; keep its queue short outside the timed part.
            if (++sinceWait == 256) {
                state.PauseTiming();
                last.Wait(10s);
                sinceWait = 0;
                state.ResumeTiming();
            }
        }
        last.Wait(10s);
        client.Dispose();
        client.Completion().Wait(10s);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(Track);

}  // namespace
}  // namespace lf
