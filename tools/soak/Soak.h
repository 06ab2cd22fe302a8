#pragma once
// The soak: the real game through the driver, played for a long time in one process, replays and returns home
// first, then endless runs, while the live scene objects and the process's resident memory are sampled. Once
// the warm-up is over neither may keep growing, and the memory must stay under a limit.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lf {

struct SoakOptions {
    int cycles = 200;            // each is one return home (Pause, Home, Start) and one replay of a lost run
    double endlessMinutes = 30;  // game minutes of endless runs after the cycles
    bool drawing = false;        // frames drawn, and a picture taken now and then
    int drawEveryFrames = 6;     // when drawing, one frame in this many is drawn
    double shotSeconds = 60;     // game seconds between pictures when drawing
    double sampleSeconds = 20;   // game seconds between samples in a run
    double memoryLimitMb = 0;    // resident memory allowed; 0 for none
    uint64_t seed = 1;
    std::string dataDir;  // an empty folder: the save starts fresh
    // Growth allowed from the early samples to the late ones, whichever of the two is larger. A start view of the
    // same level holds the same objects but for a few that the pools add when a run needs one more; the endless
    // start views also hold the pools that the longest run so far filled, which follow how far it went.
    int64_t objectSlack = 10;
    double objectShare = 0.001;
    double endlessObjectShare = 0.10;
    double memorySlackMb = 16;
    double memoryShare = 0.10;
    std::function<void(const std::string&)> progress;  // a line for each sample, when set
};

struct SoakSample {
    std::string phase;       // "replays" or "endless"
    bool startView = false;  // taken on the start view, where each cycle ends; the others in a run
    int cycle = 0;           // cycles or endless runs done so far
    double gameSeconds = 0;
    int64_t level = 0;
    int64_t objects = 0;
    double rssMb = 0, peakMb = 0;
};

struct SoakResult {
    std::vector<SoakSample> samples;
    int homes = 0, replays = 0, wins = 0;
    int endlessRuns = 0;
    double endlessSeconds = 0;
    int shots = 0;
    double peakMb = 0;
    std::vector<std::string> faults;
};

SoakResult RunSoak(const SoakOptions& options);

// The samples of one phase at the start view of one level, the ones that the growth checks compare: the first
// after the warm-up, the one in the middle and the last.
std::vector<SoakSample> Milestones(const SoakResult& result, const std::string& phase);

}  // namespace lf
