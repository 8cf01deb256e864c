// The upload half of EventService: the loop, forced uploads and one attempt.
#include "services/analytics/EventService.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestException.h"
#include "services/analytics/Detail/HttpStatusName.h"
#include "services/analytics/Detail/UploadBody.h"
#include "services/analytics/EventDataService.h"
#include "utils/net/InternetChecker.h"

namespace Analytics {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::OperationCanceledException;
using Engine::Async::Task;

// Limits one post. Other attempts return at once while a post is out, so a longer limit would hold
// them off longer.
constexpr int kTimeoutMilliseconds = 10000;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Each round waits the delay first, then for a connection, then for the whole attempt, so the
// first upload comes one delay after the start and the loop never overlaps itself.
Task<> EventService::SyncEventsAsync(CancellationToken token) {
    Engine::Log::Info("[EventService] sending loop started");
    while (true) {
        if (token.IsCancellationRequested()) {
            Engine::Log::Info("[EventService] sending loop canceled");
            co_return;
        }
        try {
            co_await Engine::Async::Delay(_delay, token);
        } catch (const OperationCanceledException&) {
            // Disposal during the delay ends the loop here, without touching a member.
            co_return;
        }
        co_await _internetChecker.AwaitConnectionAsync();
        // The connection wait takes no token, so the service may have been disposed meanwhile.
        // Going back to the top logs the cancellation and ends the loop.
        if (token.IsCancellationRequested()) continue;
        co_await SendDataAsync(token);
    }
}

Task<> EventService::SendEventsForced() { return SendEventsForcedAsync(Token()); }

// Skips the delay but not the connection wait or the sending mark: when another attempt is
// running, this one completes without posting anything.
Task<> EventService::SendEventsForcedAsync(CancellationToken token) {
    co_await _internetChecker.AwaitConnectionAsync();
    if (token.IsCancellationRequested()) co_return;
    co_await SendDataAsync(token);
}

Task<> EventService::SendDataAsync() { return SendDataAsync(Token()); }

Task<> EventService::SendDataAsync(CancellationToken token) {
    Engine::Log::Info(std::string("[EventService] SendDataAsync _isInSendingProcess = ") + TrueFalse(_isInSendingProcess) + " ");
    // No wait lies between this check and setting the mark, so on the main thread a plain bool
    // keeps two attempts apart.
    if (_isInSendingProcess) co_return;
    // The keys are fixed before the post, so events stored while it is out are not in the batch
    // and survive its removal.
    const std::vector<std::string> batch = GetTempHashAsync();
    if (batch.empty()) co_return;

    _isInSendingProcess = true;
    ++_lockCounter;
    Engine::Log::Info("[EventService] sending locked True / " + std::to_string(_lockCounter));
    const Engine::Text::JsonNode& records = _eventPrefs.TempEventData();
    // Both bodies are written before the wait, while the store still matches the batch.
    std::string body = Detail::WriteBody(records, batch);
    std::string maskedBody = Detail::WriteMaskedBody(records, batch);
    const UploadOutcome outcome = co_await SendEventToMixPanel(std::move(body), std::move(maskedBody), token);
    // The batch stays in the store even if the peer took it, so a later run may send it again.
    if (token.IsCancellationRequested()) co_return;  // disposed: nothing more of the service is used

    // The mark goes on every path, so that one failed write cannot stop the uploads of the run.
    try {
        // Taken and Refused both remove the batch; Failed keeps it for the next attempt.
        if (outcome != UploadOutcome::Failed) RemoveBatch(batch);
    } catch (...) {
        _isInSendingProcess = false;
        Engine::Log::Info("[EventService] sending locked False / " + std::to_string(_lockCounter));
        throw;
    }
    _isInSendingProcess = false;
    Engine::Log::Info("[EventService] sending locked False / " + std::to_string(_lockCounter));
}

std::vector<std::string> EventService::GetTempHashAsync() const {
    return Detail::SelectBatch(_eventPrefs.TempEventData(), _maxEvents);
}

// After the wait this uses its own parameters and locals but no member, so it can finish even when
// the service was disposed meanwhile.
Task<EventService::UploadOutcome> EventService::SendEventToMixPanel(std::string data, std::string maskedData,
                                                                    CancellationToken token) {
    Engine::Log::Info("[EventService] start sending to mixpanel");
    std::unique_ptr<Engine::Net::WebRequest> request =
        Engine::Net::WebRequest::Post(_url, data, "application/json; charset=utf-8");
    request->SetRequestHeader("Accept", "text/plain");
    request->SetTimeoutMilliseconds(kTimeoutMilliseconds);
    try {
        co_await request->SendAsync(token);
    } catch (const OperationCanceledException&) {
        co_return UploadOutcome::Failed;
    } catch (const Engine::Net::WebRequestException& error) {
        // No whole answer (also a connection dropped after the status line): the batch stays.
        if (error.result() == Engine::Net::WebRequestResult::ConnectionError) {
            Engine::Log::Exception(error);
            Engine::Log::Warning("[EventService] The upload did not reach the analytics address; the records stay for the next attempt");
            co_return UploadOutcome::Failed;
        }
    }
    const long status = request->responseCode();
    // The masked text is logged in place of `data`, which carries the tokens.
    Engine::Log::Info("[EventService] Status: " + Detail::HttpStatusName(status) + " | Response: " + request->text() +
                      " | JsonString: " + maskedData);
    if (status >= 200 && status < 300) co_return UploadOutcome::Taken;
    // Sending the same records again would not cure a 400, so they go. 408 (timeout) and 429 (too
    // many requests) can pass, so they count as failed, as does a 503.
    if (status >= 400 && status < 500 && status != 408 && status != 429) {
        Engine::Log::Error("[EventService] The analytics address refused the records (status " + std::to_string(status) +
                           "); they are removed");
        co_return UploadOutcome::Refused;
    }
    Engine::Log::Warning("[EventService] The upload failed with status " + std::to_string(status) +
                         "; the records stay for the next attempt");
    co_return UploadOutcome::Failed;
}

void EventService::RemoveBatch(const std::vector<std::string>& keys) {
    // Read afresh after the post and edited as a copy, so records added in the meantime are
    // written back with the rest.
    Engine::Text::JsonNode records = _eventPrefs.TempEventData();
    for (const std::string& key : keys) records.erase(key);
    _eventPrefs.SetTempEventData(std::move(records));
}

}  // namespace Analytics
