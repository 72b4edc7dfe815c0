#include "Foundation/URLSession.h"

#include "Foundation/URLError.h"

#include <curl/curl.h>

#include <memory>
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

struct EasyHandleDeleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};

} // namespace

URLSession::URLSession()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

URLSession& URLSession::shared() noexcept
{
    // Never destroyed: a load may still run on a background thread while the process exits.
    static auto* session = new URLSession;
    return *session;
}

Data URLSession::data(const URL& url)
{
    const std::unique_ptr<CURL, EasyHandleDeleter> handle(curl_easy_init());
    if (!handle) {
        throw URLError(URLError::Code::unknown, "cannot start a load");
    }
    Body body;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.absoluteString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumBodySize));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L); // loads run on many threads at once
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(easy);
    if (body.tooLarge) {
        throw URLError(URLError::Code::dataLengthExceedsMaximum, "the body is larger than the session takes");
    }
    if (result != CURLE_OK) {
        throw URLError(codeFor(result), errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    return std::move(body.data);
}

} // namespace Foundation
