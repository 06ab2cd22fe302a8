#pragma once
// A page of the home screen's tab bar.
namespace lf {

class ITab {
public:
    virtual ~ITab() = default;
    virtual void SetUp() = 0;
    virtual void Hide() = 0;
};

}  // namespace lf
