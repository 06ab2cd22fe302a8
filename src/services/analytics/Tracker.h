#pragma once
// A gameplay tracker: a plain object that turns game events into analytics events. TrackerManager
// initialises, starts and disposes all of them together.
namespace lf {

class Tracker {
public:
    virtual ~Tracker() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void Start() = 0;
};

}  // namespace lf
