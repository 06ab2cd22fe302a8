#pragma once
// Lets the attribution-cost library learn the attribution service's device id: asks for it at once and then
// after growing waits (2, 5, 5, 10, 10, 20, 20, 50, 50 and 100 s), ten attempts in all, until one is found.
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "sdk/attribution/AttributionCost.h"

namespace lf {

class VXAppsflyerAdapter : public AttributionIdAdapter {
public:
    static constexpr int kWaits[] = {2, 5, 5, 10, 10, 20, 20, 50, 50, 100};

    void CheckAndGetAttributionID(std::function<void(const std::string& id)> callback) override;
    const std::string& AttributionID() const { return _attributionID; }
    int Attempts() const { return _attempts; }

private:
    Task<> Poll();
    void TryGet();

    std::string _attributionID;
    std::function<void(const std::string&)> _callback;
    int _attempts = 0;
};

}  // namespace lf
