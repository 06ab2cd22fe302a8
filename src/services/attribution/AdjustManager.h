#pragma once
// The wrapper of a second attribution service, which this game does not use: its operations do nothing.
#include <cstdint>

#include "foundation/singletons/MonoSingleton.h"

namespace lf {

namespace sdk {
struct Config;
}
struct ImpressionData;

class AdjustManager : public MonoSingleton<AdjustManager> {
public:
    void Init(const sdk::Config& config, bool isDebugMode) { (void)config, (void)isDebugMode; }
    void SendRevenue(const ImpressionData& data, int32_t level) { (void)data, (void)level; }

protected:
    // Kept across scene loads, as every manager that start-up creates.
    void OnStart() override {
        MonoSingleton::OnStart();
        Owner().KeepAcrossLoads();
    }
};

}  // namespace lf
