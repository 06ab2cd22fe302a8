/*
 * Drives MainThreadTransport against a fake inner transport and a clock that the tests set by
 * hand, so no test waits in real time. Send returns a request at once, while Pump starts the batch
 * on the inner transport, picks up its outcome and enforces the 15-second deadline. The tests
 * therefore alternate between changing the fake or the clock and calling Pump. The last test needs
 * no transport and checks two static helpers of WebRequestTransport.
 */
#include "eventclient/MainThreadTransport.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "eventclient/EventErrors.h"
#include "eventclient/WebRequestTransport.h"

namespace lf {
namespace {

using test::FakeRequest;
using test::FakeTransport;

// The clock lambda captures this, so a Fixture has to stay where it was built; a copy would still
// read the old object's now. native is declared before transport because members initialise in
// that order.
struct Fixture {
    double now = 0;
    std::shared_ptr<FakeTransport> native = std::make_shared<FakeTransport>();
    MainThreadTransport transport{native, 15, [this] { return now; }};
};

TEST(MainThreadTransport, StartsOneHandedOverBatchAtATime) {
    Fixture f;
    auto first = f.transport.Send("a\n");
    // first has not been disposed, so a second Send is refused with an exception instead of being
    // queued.
    EXPECT_THROW(f.transport.Send("b\n"), RequestNotStartedException);
    EXPECT_EQ(f.native->Count(), 0u) << "Send only records the batch";
    f.transport.Pump();
    ASSERT_EQ(f.native->Bodies(), std::vector<std::string>{"a\n"});
    f.native->Last()->Finish(200, true, false, "FR");
    f.transport.Pump();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(first->Succeeded());
    EXPECT_EQ(first->CountryCode(), "FR");
    // The inner request is disposed before the caller disposes first; the two are released
    // separately.
    EXPECT_TRUE(f.native->Last()->Disposed());
    // Disposing the outer request is what frees the transport for the next Send.
    first->Dispose();
    EXPECT_NO_THROW(f.transport.Send("b\n"));
}

TEST(MainThreadTransport, JudgesTheOutcomes) {
    // nativeSuccess and nativeRetry are what the fake reports, and the last three are what the
    // caller must see. The 410 row goes in with both flags false and comes out with no success and
    // no retry, but with the whole transport disabled.
    struct Case {
        int64_t status;
        bool nativeSuccess, nativeRetry;
        bool success, retry, disables;
    };
    const Case cases[] = {
        {200, true, false, true, false, false},   {410, false, false, false, false, true},
        {503, false, true, false, true, false},   {500, false, false, false, false, false},
        {404, false, false, false, false, false}, {0, false, true, false, true, false},  // never connected
        {302, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Each row needs a new transport, because the 410 row leaves its own disabled and later
        // batches would be canceled.
        Fixture f;
        auto request = f.transport.Send("x\n");
        f.transport.Pump();
        f.native->Last()->Finish(c.status, c.nativeSuccess, c.nativeRetry);
        f.transport.Pump();
        EXPECT_TRUE(request->IsDone()) << c.status;
        EXPECT_EQ(request->Succeeded(), c.success) << c.status;
        EXPECT_EQ(request->CanRetry(), c.retry) << c.status;
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(f.transport.Disabled(), c.disables) << c.status;
    }
}

TEST(MainThreadTransport, ActsOnA503OrA410BeforeTheBodyArrives) {
    for (int64_t status : {503, 410}) {
        Fixture f;
        auto request = f.transport.Send("x\n");
        f.transport.Pump();
        // Only the status is set and Finish is not called, so the next Pump has to decide from the
        // status alone.
        f.native->Last()->SetStatus(status);
        f.transport.Pump();
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->CanRetry(), status == 503);
        EXPECT_EQ(f.transport.Disabled(), status == 410);
    }
    Fixture f;
    f.transport.SetDisabled(true);
    auto later = f.transport.Send("y\n");
    f.transport.Pump();
    EXPECT_EQ(f.native->Count(), 0u);
    // A disabled transport still accepts the batch without throwing. The request ends as retryable
    // because nothing reached the inner transport.
    EXPECT_TRUE(later->IsDone() && later->CanRetry());
    EXPECT_EQ(later->Error(), "Request canceled before sending.");
}

TEST(MainThreadTransport, AbortsAtTheDeadlineAndGivesAGraceSecond) {
    for (bool finishesOnAbort : {true, false}) {
        Fixture f;
        auto request = f.transport.Send("x\n");
        f.transport.Pump();
        std::shared_ptr<FakeRequest> native = f.native->Last();
        // With true the fake is done as soon as it is aborted, so the Pump at 15 settles the
        // outcome. With false it ignores the abort and the outer request stays open until the Pump
        // at 16.
        native->SetFinishOnAbort(finishesOnAbort);
        f.now = 14.9;
        f.transport.Pump();
        EXPECT_FALSE(request->IsDone());
        // The batch started at 0, so its age now equals the limit: 14.9 is still in time and
        // exactly 15 is not.
        f.now = 15;
        f.transport.Pump();
        EXPECT_TRUE(native->Aborted());
        EXPECT_EQ(request->IsDone(), finishesOnAbort);
        f.now = 16;
        f.transport.Pump();
        EXPECT_TRUE(request->IsDone());
        EXPECT_FALSE(request->CanRetry());
        EXPECT_EQ(request->Error(), "Event request timed out.");
    }
}

// A request of a transport that cannot abort, which times out at the first deadline.
class StubbornRequest : public IEventRequest {
public:
    // It never finishes, so only the deadline can end it.
    bool IsDone() const override { return false; }
    bool Succeeded() const override { return false; }
    // Answers true so that the false expected below shows that a timeout overrides what the inner
    // request says about retrying.
    bool CanRetry() const override { return true; }
    int64_t StatusCode() const override { return 0; }
    std::optional<std::string> Error() const override { return std::nullopt; }
    std::optional<std::string> CountryCode() const override { return std::nullopt; }
    void Dispose() override {}
};

// send must be assigned before Pump runs, since calling an empty std::function throws. The batch
// text is ignored.
class ScriptedTransport : public IEventTransport {
public:
    std::function<std::shared_ptr<IEventRequest>()> send;
    std::shared_ptr<IEventRequest> Send(std::string_view) override { return send(); }
};

TEST(MainThreadTransport, TurnsFailuresOfTheRealTransportIntoOutcomes) {
    auto scripted = std::make_shared<ScriptedTransport>();
    double now = 0;
    MainThreadTransport transport(scripted, 15, [&] { return now; });
    // Runs one batch to its end under the given behaviour. The result is read after Dispose, so
    // error and retry flag must outlive it, and Dispose lets the next call send again on the same
    // transport.
    auto outcome = [&](auto send) {
        scripted->send = send;
        auto request = transport.Send("x\n");
        transport.Pump();
        if (!request->IsDone()) {
            // Adds a full limit to wherever the clock stands. The stubborn request goes from 0 to
            // 15 and is finished by that one Pump, with no grace second.
            now += 15;
            transport.Pump();
        }
        request->Dispose();
        return std::make_pair(request->CanRetry(), request->Error().value_or(""));
    };
    EXPECT_EQ(outcome([] { return std::make_shared<StubbornRequest>(); }),
              std::make_pair(false, std::string("Event request timed out.")));
    EXPECT_EQ(outcome([]() -> std::shared_ptr<IEventRequest> { return nullptr; }),
              std::make_pair(false, std::string("Transport returned no request.")));
    // This exception type says that nothing was sent, so a retry is allowed. The message reported
    // is that of the wrapped error.
    EXPECT_EQ(outcome([]() -> std::shared_ptr<IEventRequest> {
                  throw RequestNotStartedException(std::make_exception_ptr(IoError("no network")));
              }),
              std::make_pair(true, std::string("no network")));
    // A bare error leaves open how much was sent, so the batch is not offered for retry.
    EXPECT_EQ(outcome([]() -> std::shared_ptr<IEventRequest> { throw IoError("half sent"); }),
              std::make_pair(false, std::string("half sent")));
}

TEST(MainThreadTransport, AResumeCountsOnlyForTheSuspensionItAnswers) {
    Fixture f;
    int32_t first = f.transport.Suspend();
    f.transport.Resume(first);
    int32_t second = f.transport.Suspend();
    int32_t third = f.transport.Suspend();
    // third has replaced second as the current suspension, so this call leaves the transport
    // suspended.
    f.transport.Resume(second);  // arrives after a later suspension
    auto request = f.transport.Send("x\n");
    // While suspended, the request is already done when Send returns, without a Pump.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request canceled before sending.");
    request->Dispose();
    f.transport.Resume(third);
    auto next = f.transport.Send("y\n");
    f.transport.Pump();
    EXPECT_EQ(f.native->Count(), 1u);
    // Suspending ends an upload in flight at once.
    f.transport.Suspend();
    EXPECT_TRUE(next->IsDone());
    EXPECT_FALSE(next->Succeeded());
}

TEST(WebRequestTransport, ResolvesTheCountryOnce) {
    // An existing parameter is dropped whatever its case, value or percent-encoding, and the
    // wanted one is appended last. In the third row the first and last parts both name it and the
    // empty part between the ampersands vanishes, which leaves b=2.
    const std::pair<const char*, const char*> endpoints[] = {
        {"https://e.example/push", "https://e.example/push?resolve_country=true"},
        {"https://e.example/push?a=1&Resolve_Country=false", "https://e.example/push?a=1&resolve_country=true"},
        {"https://e.example/push?resolve%5Fcountry=1&&b=2&resolve_country",
         "https://e.example/push?b=2&resolve_country=true"},
    };
    for (auto [endpoint, sent] : endpoints) EXPECT_EQ(WebRequestTransport::WithCountryResolution(endpoint), sent);
    // White space around the reply is trimmed but not inside it. The prefix must match in case and
    // be followed by exactly two capital letters, so DEU and de both give nothing.
    const std::pair<std::string, std::optional<std::string>> replies[] = {
        {"COUNTRY:DE", "DE"},
        {" \tCOUNTRY:FR\n", "FR"},
        {"COUNTRY:de", std::nullopt},
        {"COUNTRY:DEU", std::nullopt},
        {"COUNTRY: DE", std::nullopt},
        {"country:DE", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [body, country] : replies)
        EXPECT_EQ(WebRequestTransport::CountryOfReply(body, false), country) << body;
    // With the second argument true, even a well-formed reply gives no country.
    EXPECT_EQ(WebRequestTransport::CountryOfReply("COUNTRY:DE", true), std::nullopt);
}

}  // namespace
}  // namespace lf
