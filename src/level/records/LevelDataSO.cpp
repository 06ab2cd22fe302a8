#include "level/records/LevelDataSO.h"

#include <fmt/format.h>

#include <initializer_list>

#include "level/records/LevelDocument.h"
#include "level/records/RecordPath.h"
#include "level/records/RecordReader.h"

namespace lf {
namespace {

// The member `name` of `object`, which must be there and not null.
const Json& Required(const Json& object, std::string_view name, RecordPath& path) {
    const Json* member = object.Find(name);
    if (!member || member->IsNull()) path.Fail(fmt::format("has no {}", name));
    return *member;
}

// Each record of the list `name` that is not null must carry the member `inner`.
void RequireInEach(const Json& object, std::string_view name, std::string_view inner, RecordPath& path) {
    const Json& list = Required(object, name, path);
    if (!list.IsArray()) return;  // the reader names the wrong type
    path.Push(name);
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& entry = list.At(i);
        if (!entry.IsObject()) continue;
        path.Push(i);
        Required(entry, inner, path);
        path.Pop();
    }
    path.Pop();
}

void RequireLevelParts(const Json& document) {
    RecordPath path;
    Required(document, "playerData", path);
    const Json& map = Required(document, "mapData", path);
    if (!map.IsObject()) return;
    path.Push("mapData");
    for (std::string_view list : {"tireTowerDatas", "barrelDatas", "gateMultiDatas"}) Required(map, list, path);
    RequireInEach(map, "gateDatas", "values", path);
    RequireInEach(map, "bossDatas", "bossDatas", path);
}

}  // namespace

std::optional<LevelDataSO> LevelDataSO::FromJsonText(std::string_view text) {
    const Json document = LevelDocument::Parse(text);
    if (document.IsNull()) return std::nullopt;
    LevelDataSO level;
    RecordReader::Read(document, level);
    RequireLevelParts(document);
    return level;
}

}  // namespace lf
