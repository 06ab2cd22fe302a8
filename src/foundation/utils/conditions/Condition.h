#pragma once
// A configured test of whether a scene object is to be shown; the component asking is passed along. The
// base condition always holds.
namespace lf {
class Component;
}

namespace lf::conditions {

class Condition {
public:
    virtual ~Condition() = default;
    virtual bool IsValid(const Component* handler) const { return true; }
};

}  // namespace lf::conditions
