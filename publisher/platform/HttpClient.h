#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace publisher {

/// One GET request. The limits keep a slow, silent or huge answer from holding the
/// game: a correct configuration file is far inside all of them.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

/// How a request ended. `ok` only for a 2xx answer whose whole body arrived; otherwise
/// `error` says why in one line.
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

/// A request in flight. `done` turns true on the main thread (through the poster the
/// client was given), so a routine may wait for it and read `response` after.
struct HttpCall {
    bool done = false;
    HttpResponse response;
};

/// The ordinary query escaping of one value ("a b&c" -> "a%20b%26c").
std::string UrlEscape(const std::string& value);

/// Whether an address may be requested: http or https only.
bool IsHttpUrl(const std::string& url);

/// GET requests on libcurl, each on a worker thread. The answer is handed to the main
/// thread through `post` (the engine's main-thread queue), never touched elsewhere.
/// Destroying the client cancels what is in flight and waits for its threads, so no
/// worker outlives the queue it posts to.
class HttpClient {
public:
    using Poster = std::function<void(std::function<void()>)>;

    explicit HttpClient(Poster post);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Starts the request; an address that is not http or https fails at once
    /// (still answered through the poster, like any other failure).
    std::shared_ptr<HttpCall> Get(HttpRequest request);

    /// The blocking transfer itself (the worker's part); `cancel` stops it early.
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr);

private:
    void Reap();

    Poster post_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> workers_;
};

}  // namespace publisher
