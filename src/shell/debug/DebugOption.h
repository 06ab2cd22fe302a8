#pragma once
// The options container that the debug console shows: editable entries and buttons, grouped by category.
namespace lf {

class DebugOption {
public:
    virtual ~DebugOption() = default;
    virtual void GrantReward() = 0;
    virtual void FinishLevel() = 0;
    virtual void SetLevel() = 0;
    virtual void PlayLevel() = 0;
};

}  // namespace lf
