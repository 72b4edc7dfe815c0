#include "Foundation/URLSession.h"

#include "Foundation/SystemLog.h"
#include "Foundation/URLError.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Foundation {
namespace {

struct Body {
    Data data;
    bool tooLarge = false;
};

std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* userData)
{
    auto& body = *static_cast<Body*>(userData);
    const std::size_t length = size * count;
    if (body.data.size() + length > URLSession::maximumBodySize) {
        body.tooLarge = true;
        return 0; // stops the transfer
    }
    body.data.insert(body.data.end(), bytes, bytes + length);
    return length;
}

URLError::Code codeFor(CURLcode result)
{
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return URLError::Code::unsupportedURL;
    case CURLE_COULDNT_RESOLVE_HOST:
        return URLError::Code::cannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return URLError::Code::cannotConnectToHost;
    case CURLE_OPERATION_TIMEDOUT:
        return URLError::Code::timedOut;
    case CURLE_FILE_COULDNT_READ_FILE:
        return URLError::Code::fileDoesNotExist;
    case CURLE_FILESIZE_EXCEEDED:
        return URLError::Code::dataLengthExceedsMaximum;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return URLError::Code::secureConnectionFailed;
    default:
        return URLError::Code::unknown;
    }
}

} // namespace

// One load under way: its handles, known to the session from before the load starts until after
// they are cleaned up, so that the session can cancel the load and wait for it.
class URLSession::Transfer {
public:
    // Throws URLError::Code::cancelled once the session no longer loads.
    explicit Transfer(URLSession& session);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const noexcept { return easy_; }

    // Runs the load to its end and returns how it ended; throws URLError::Code::cancelled when
    // the session cancels it.
    CURLcode perform();

    // Any thread, under the session's lock: ends the load's current wait at once.
    void wake() noexcept { curl_multi_wakeup(multi_); }

private:
    URLSession& session_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
};

URLSession::Transfer::Transfer(URLSession& session) : session_(session)
{
    // From the first load on, the exit also ends the loads as it begins, before the program's own
    // objects are destroyed.
    [[maybe_unused]] static const int registered = std::atexit([] { shared().invalidateAndCancel(); });
    std::lock_guard lock(session.mutex_);
    if (session.invalidated_) {
        throw URLError(URLError::Code::cancelled, "the process is exiting");
    }
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (easy_ == nullptr || multi_ == nullptr) {
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        throw URLError(URLError::Code::unknown, "cannot start a load");
    }
    session.transfers_.push_back(this);
}

URLSession::Transfer::~Transfer()
{
    {
        // Under the lock, so that no wake() reaches the handles once they are gone.
        std::lock_guard lock(session_.mutex_);
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        std::erase(session_.transfers_, this);
    }
    session_.transfersEnded_.notify_all();
}

CURLcode URLSession::Transfer::perform()
{
    // The longest single wait; the library shortens it to its own next deadline.
    constexpr int longestWaitMilliseconds = 1000;
    if (const CURLMcode added = curl_multi_add_handle(multi_, easy_); added != CURLM_OK) {
        throw URLError(URLError::Code::unknown, curl_multi_strerror(added));
    }
    for (;;) {
        int running = 0;
        if (const CURLMcode performed = curl_multi_perform(multi_, &running); performed != CURLM_OK) {
            throw URLError(URLError::Code::unknown, curl_multi_strerror(performed));
        }
        if (running == 0) {
            break;
        }
        if (session_.invalidated_) {
            throw URLError(URLError::Code::cancelled, "the load was cancelled: the process is exiting");
        }
        if (const CURLMcode waited = curl_multi_poll(multi_, nullptr, 0, longestWaitMilliseconds, nullptr);
            waited != CURLM_OK) {
            throw URLError(URLError::Code::unknown, curl_multi_strerror(waited));
        }
    }
    int remaining = 0;
    const CURLMsg* message = curl_multi_info_read(multi_, &remaining);
    return message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
}

URLSession::URLSession()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Runs when this library is finalised at exit, before the network library that it links
    // (finalised after it) tears itself down.
    std::atexit([] { shared().invalidateAndCancel(); });
}

URLSession& URLSession::shared() noexcept
{
    // Never destroyed: a thread may still ask it for a load while the process exits.
    static auto* session = new URLSession;
    return *session;
}

namespace {

// The session, and with it the network library, is set up while this library loads: no thread can
// ask for a load yet, so no exit can find the library half set up.
[[maybe_unused]] const URLSession& sessionMadeAtLoad = URLSession::shared();

} // namespace

void URLSession::invalidateAndCancel() noexcept
{
    std::unique_lock lock(mutex_);
    invalidated_ = true;
    for (Transfer* transfer : transfers_) {
        transfer->wake();
    }
    transfersEnded_.wait(lock, [this] { return transfers_.empty(); });
}

Data URLSession::data(const URL& url) { return dataAndResponse(url).first; }

std::pair<Data, URLResponse> URLSession::dataAndResponse(const URL& url)
{
    Body body;
    char errorText[CURL_ERROR_SIZE] = {};
    Transfer transfer(*this);
    CURL* easy = transfer.handle();
    curl_easy_setopt(easy, CURLOPT_URL, url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumBodySize));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // loads run on many threads at once
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // a load cancelled while it looks up a name ends at once
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = transfer.perform();
    if (body.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        systemLog("The load of %@ is stopped: its body is larger than %@ bytes",
                  {url.absoluteString(), std::to_string(maximumBodySize)});
        throw URLError(URLError::Code::dataLengthExceedsMaximum, "the body is larger than the session takes");
    }
    if (result != CURLE_OK) {
        throw URLError(codeFor(result), errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    URLResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    return {std::move(body.data), response};
}

} // namespace Foundation
