/*
 * Answers the driver commands that concern outside services and the keyboard. Execute picks the
 * handler by the first word and returns nothing for a word it does not know, which lets the driver
 * go on to its own remaining commands.
 */
#include "drive/ServiceCommands.h"

#include "engine/core/Input.h"
#include "engine/data/Json.h"
#include "engine/scene/Engine.h"
#include "sdk/Sdk.h"
#include "sdk/SentLog.h"
#include "sdk/ads/LocalAdMediation.h"

namespace lf {
namespace {

std::string Ok() { return Json::MakeObject({{"ok", true}}).Dump(); }
std::string Error(const std::string& message) { return Json::MakeObject({{"ok", false}, {"error", message}}).Dump(); }

}  // namespace

std::optional<std::string> ServiceCommands::Execute(const std::vector<std::string>& words, Engine& world) {
    // at() throws on an empty list instead of reading past its end.
    const std::string& command = words.at(0);
    if (command == "sent") return Sent();
    if (command == "ads") return Ads(words);
    if (command == "key") return Key(words, world);
    return std::nullopt;
}

std::string ServiceCommands::Sent() {
    Json list = Json::MakeArray();
    // The fields are moved into the answer, so an item must not be read again once it is pushed.
    for (SentItem& item : SentLog::Take())
        list.Push(Json::MakeObject({{"service", std::move(item.service)},
                                    {"name", std::move(item.name)},
                                    {"values", std::move(item.values)}}));
    return Json::MakeObject({{"ok", true}, {"sent", std::move(list)}}).Dump();
}

std::string ServiceCommands::Ads(const std::vector<std::string>& words) {
    if (words.size() != 2) return Error("ads wants fill, no-fill or fail");
    LocalAdMediation* ads = Sdk::LocalAds();
    // Tested before the word is looked at: without the local ad service there is nothing to set,
    // whatever mode was asked for.
    if (!ads) return Error("the ad service is not the local stand-in");
    if (words[1] == "fill")
        ads->SetFill(AdFill::Fill);
    else if (words[1] == "no-fill")
        ads->SetFill(AdFill::NoFill);
    else if (words[1] == "fail")
        ads->SetFill(AdFill::Fail);
    else
        return Error("ads wants fill, no-fill or fail");
    return Ok();
}

// A press and release of one key over two frames, as a keyboard gives them; only F1 is known by name.
std::string ServiceCommands::Key(const std::vector<std::string>& words, Engine& world) {
    if (words.size() != 2) return Error("key wants a key name");
    int32_t code = 0;
    if (words[1] == "F1")
        code = Input::kKeyF1;
    else if (words[1].size() == 1)
        code = static_cast<unsigned char>(words[1][0]);
    else
        return Error("no key named " + words[1]);
    world.Pointer().PushKey({code, true});
    world.Pointer().PushKey({code, false});
    return Ok();
}

}  // namespace lf
