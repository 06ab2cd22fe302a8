#pragma once
// The real transport: one batch as an HTTPS POST through the engine's web client, with the API key header,
// no redirects and a reply read into at most 64 bytes, from which the service may give the user's country.
// Used on the main thread only.
#include <memory>
#include <optional>
#include <string>

#include "eventclient/IEventTransport.h"

namespace lf {

class HttpClient;

class WebRequestTransport : public IEventTransport {
public:
    static constexpr size_t kReplyBytes = 64;

    // The web client is made on the first send, so that a bad extra authority fails sends, not start-up.
    WebRequestTransport(const std::string& endpoint, int32_t timeoutSeconds, std::optional<std::string> apiKey);
    ~WebRequestTransport() override;

    std::shared_ptr<IEventRequest> Send(std::string_view ndjson) override;
    void Poll() override;

    const std::string& Endpoint() const { return _endpoint; }

    // The endpoint with its query's resolve_country members replaced by one "resolve_country=true" at the end.
    static std::string WithCountryResolution(const std::string& endpoint);
    // The code when it is exactly two capital letters A to Z, else absent.
    static std::optional<std::string> ValidCountryCode(const std::optional<std::string>& value);
    // The country of a reply "COUNTRY:XX" (blanks around it allowed); absent for anything else.
    static std::optional<std::string> CountryOfReply(std::string_view body, bool truncated);

private:
    class Request;

    std::string _endpoint;
    int32_t _timeoutSeconds;
    std::optional<std::string> _apiKey;
    std::unique_ptr<HttpClient> _client;
};

}  // namespace lf
