/*
 * Runs HTTP GET requests on worker threads and brings their answers back through the poster given
 * to the client. Get() starts a thread that calls the blocking Perform(), which drives one libcurl
 * transfer and turns each outcome into an HttpResponse. The worker then posts a small action that
 * fills the shared HttpCall, so the call is written where the poster runs its actions and not on
 * the worker. The cancel_ flag links the destructor to transfers in flight, because the progress
 * callback polls it. The worker list is guarded by mutex_, and ended threads are joined on the
 * next Get() or by the destructor.
 */
#include "publisher/platform/HttpClient.h"

#include <curl/curl.h>

#include <mutex>

namespace publisher {

namespace {

// curl_global_init() has to run before other libcurl use and must not race with itself, so
// call_once lets one thread do it while others wait. UrlEscape() and Perform() both call this, so
// neither depends on the other having run first.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Shared between Perform() and the two libcurl callbacks, which receive it as their user pointer.
// It lives on Perform()'s stack, which is enough because the callbacks run inside
// curl_easy_perform().
struct Transfer {
    std::string body;
    std::size_t maxBody = 0;
    bool tooBig = false;
    const std::atomic<bool>* cancel = nullptr;
};

// The cap is checked before appending, so the body never grows past maxBody; a body of exactly
// maxBody bytes still passes. Returning a count other than the one offered makes libcurl end the
// transfer with a write error, and tooBig tells Perform() the real cause.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBody) {
        transfer->tooBig = true;
        return 0;  // stops the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero return makes libcurl abort the transfer. A null cancel pointer means the transfer
// can't be cancelled this way.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::string UrlEscape(const std::string& value) {
    GlobalInit();
    // libcurl allocates the result, so it must go back through curl_free() once it has been copied
    // into a std::string.
    char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

bool IsHttpUrl(const std::string& url) {
    const std::string lower = Lower(url.substr(0, 8));
    return (lower.rfind("http://", 0) == 0 && url.size() > 7) || (lower.rfind("https://", 0) == 0 && url.size() > 8);
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel) {
    HttpResponse response;
    if (!IsHttpUrl(request.url)) {
        response.error = "only http and https addresses are requested: '" + request.url + "'";
        return response;
    }
    GlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP library could not start a request";
        return response;
    }
    Transfer transfer;
    transfer.maxBody = request.maxBodyBytes;
    transfer.cancel = cancel;
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // The progress callback is called only when this is switched off, so cancelling depends on
    // this line.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // A declared length over the cap is refused before any of the body is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // libcurl keeps a pointer to this list and does not copy it, so it can be freed only after the
    // transfer has ended.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    // The size test comes first because a transfer stopped by WriteBody() also reports a general
    // write error, which would otherwise give a less useful message.
    if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
        response.error =
            "the answer of " + request.url + " is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error =
            "no complete answer from " + request.url + " within " + std::to_string(request.totalTimeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        response.error = std::string(errorText[0] ? errorText : curl_easy_strerror(code)) + " (" + request.url + ")";
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status) + " from " + request.url;
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

HttpClient::HttpClient(Poster post) : post_(std::move(post)) {}

// The flag is raised before joining so that running transfers abort instead of using up their
// timeouts. The list is swapped out under the lock and joined outside it.
HttpClient::~HttpClient() {
    cancel_ = true;
    std::vector<Worker> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (Worker& worker : workers)
        if (worker.thread.joinable()) worker.thread.join();
}

// The caller must hold mutex_. The join is brief, since a worker sets its flag as its last step,
// and threads still running are left alone.
void HttpClient::Reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<HttpCall> HttpClient::Get(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    Reap();
    Worker worker;
    worker.finished = finished;
    // Capturing `this` is sound because the destructor joins the thread before the members go
    // away. `call` is shared, so the caller may drop its copy before the answer comes.
    worker.thread = std::thread([this, call, finished, request = std::move(request)] {
        HttpResponse response = Perform(request, &cancel_);
        // A cancelled client is being destroyed; its queue may be going too.
        if (!cancel_.load()) {
            post_([call, response = std::move(response)]() mutable {
                call->response = std::move(response);
                call->done = true;
            });
        }
        finished->store(true);
    });
    workers_.push_back(std::move(worker));
    return call;
}

}  // namespace publisher
