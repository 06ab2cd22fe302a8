#pragma once
// Where a reader stands in a level document, so that an error names the member it is about:
// "mapData.gateDatas[2].values".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class RecordPath {
public:
    void Push(std::string_view member) { _steps.push_back({member, 0}); }
    void Push(size_t index) { _steps.push_back({{}, index}); }
    void Pop() { _steps.pop_back(); }

    // "the document" at the top.
    std::string Text() const;
    // Throws LevelDocumentError with the path and the problem.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Step {
        std::string_view member;  // empty for an index
        size_t index;
    };

    std::vector<Step> _steps;
};

}  // namespace lf
