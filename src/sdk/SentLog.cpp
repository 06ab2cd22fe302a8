#include "sdk/SentLog.h"

#include "engine/scene/Engine.h"

namespace lf {
namespace {

// Beyond this many unread items the oldest go, so that a long run with nobody reading stays small.
constexpr size_t kMostKept = 10000;

struct SentState {
    std::vector<SentItem> items;
};

SentState& State() { return Engine::Current().Static<SentState>(); }

}  // namespace

void SentLog::Record(std::string service, std::string name, Json values) {
    if (!Engine::HasCurrent()) return;
    std::vector<SentItem>& items = State().items;
    if (items.size() >= kMostKept) items.erase(items.begin());
    items.push_back({std::move(service), std::move(name), std::move(values)});
}

std::vector<SentItem> SentLog::Take() { return std::exchange(State().items, {}); }

const std::vector<SentItem>& SentLog::Peek() { return State().items; }

}  // namespace lf
