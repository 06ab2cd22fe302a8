/*
 * Turns the steps pushed so far into readable text and puts it before the problem in the
 * exception, so a message names the place being read when Fail runs.
 */
#include "level/records/RecordPath.h"

#include <fmt/format.h>

#include "level/records/LevelDocument.h"

namespace lf {

std::string RecordPath::Text() const {
    if (_steps.empty()) return "the document";
    std::string text;
    for (const Step& step : _steps) {
        if (step.member.empty()) {
            text += fmt::format("[{}]", step.index);
        } else {
            // No dot goes before the first step or before an index.
            if (!text.empty()) text += '.';
            text += step.member;
        }
    }
    return text;
}

void RecordPath::Fail(std::string_view problem) const {
    throw LevelDocumentError(fmt::format("{}: {}", Text(), problem));
}

}  // namespace lf
