#pragma once
// What the local stand-ins of the outside services were told, oldest first, so that a test or the driver can
// see what would have left the machine. Each world keeps its own record.
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace lf {

struct SentItem {
    std::string service;
    std::string name;
    Json values;  // an object, in the order the values were given
};

class SentLog {
public:
    static void Record(std::string service, std::string name, Json values = Json::MakeObject());
    // Everything recorded since the last Take.
    static std::vector<SentItem> Take();
    // A look without taking.
    static const std::vector<SentItem>& Peek();
};

}  // namespace lf
