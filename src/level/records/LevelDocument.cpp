#include "level/records/LevelDocument.h"

#include <fmt/format.h>

#include "engine/data/Bytes.h"

namespace lf {
namespace {

// At most the number of values in the text: every value but the first opens a container or follows a comma
// or an opening bracket. Cheaper than the parse, so a text of too many values costs no memory to refuse.
size_t CountValuesAtMost(std::string_view text) {
    size_t count = 1;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == ',' || c == '[' || c == '{') {
            ++count;
        }
    }
    return count;
}

}  // namespace

Json LevelDocument::Parse(std::string_view text) {
    text = WithoutByteOrderMark(text);
    if (text.size() > MaxBytes)
        throw LevelDocumentError(fmt::format("the document of {} bytes is longer than {}", text.size(), MaxBytes));
    if (CountValuesAtMost(text) > MaxValues)
        throw LevelDocumentError(fmt::format("the document holds more than {} values", MaxValues));
    std::string error;
    JsonParseOptions options;
    options.maxDepth = MaxDepth;
    options.maxBytes = MaxBytes;
    std::optional<Json> document = Json::TryParse(text, &error, options);
    if (!document) throw LevelDocumentError(error);
    return std::move(*document);
}

}  // namespace lf
