/*
 * Settles a start on the frame after Init, and lets ActivateApp record only once a start has
 * succeeded. The shared flag is set before the callback runs, so IsInitialized is already true
 * inside it after a success.
 */
#include "sdk/social/LocalSocialNetwork.h"

#include "engine/core/Task.h"
#include "sdk/SentLog.h"

namespace lf {
namespace {

// Takes its arguments by value because the caller's config may be gone when it resumes. A later
// failed start does not clear an earlier success.
Task<> Answer(std::shared_ptr<bool> initialized, bool success, std::string appId, std::string locale,
              std::function<void()> onInitialized) {
    co_await NextFrame();
    *initialized = *initialized || success;
    SentLog::Record("social", "init",
                    Json::MakeObject({{"app_id", appId}, {"locale", locale}, {"initialized", Json(success)}}));
    if (onInitialized) onInitialized();
}

}  // namespace

void LocalSocialNetwork::Init(const SocialNetworkConfig& config, std::function<void()> onInitialized) {
    const bool success = !config.appId.empty() && !config.clientToken.empty();
    Answer(_initialized, success, config.appId, config.locale, std::move(onInitialized)).Forget();
}

void LocalSocialNetwork::ActivateApp() {
    if (*_initialized) SentLog::Record("social", "activate_app");
}

}  // namespace lf
