// The configuration assets of vibration and notifications, read from their JSON under assets/config/.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/data/Assets.h"
#include "shell/haptics/VibrationConfig.h"
#include "shell/haptics/Vibrator.h"
#include "shell/notifications/NotificationData.h"

namespace lf {
namespace {

// Takes a bare file name, so "VibrationConfig.json" is read as "config/VibrationConfig.json". A
// failed read throws with the path in the message, so the parsers below never receive a missing
// text.
std::string ConfigText(const std::string& file) {
    std::optional<std::string> text = Assets::ReadText("config/" + file);
    if (!text) throw std::runtime_error("cannot read assets/config/" + file);
    return *text;
}

}  // namespace

// Hands over one loader per asset; each reads and parses its file inside the lambda, so a missing
// file throws when that loader runs.
void RegisterFeedbackConfigAssets() {
    Assets::Register<VibrationConfig>(std::string(Vibrator::CONFIG_PATH), [] {
        return std::make_unique<VibrationConfig>(VibrationConfig::FromJsonText(ConfigText("VibrationConfig.json")));
    });
    // The key has a space and the file name has none; the two are independent strings.
    Assets::Register<NotificationData>("Notification Data", [] {
        return std::make_unique<NotificationData>(NotificationData::FromJsonText(ConfigText("NotificationData.json")));
    });
}

}  // namespace lf
