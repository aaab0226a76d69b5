/*
 * Serves canned HTTP answers on loopback from real sockets. The constructor opens the listener and
 * starts one thread that accepts connections, and each connection gets a further thread that reads
 * the request, records it, looks up the route and replies. Tests set routes and read the recorded
 * requests from their own thread, so the mutex guards the routes and both request lists, while an
 * atomic flag tells every loop to finish.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace publisher::test {

/// A small HTTP server on 127.0.0.1 for tests: each path answers with the status and
/// body set for it (404 otherwise), after an optional delay; a "silent" path accepts
/// and never answers. It records the request lines it saw.
class LoopbackHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        int delayMs = 0;
        bool silent = false;
        // Content-Length is sent unless false (then the body ends with the connection).
        bool sendLength = true;
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and port_ is set. A client that connects
        // before the first poll waits in the listen backlog.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The flag must be set before the join, or Serve would never leave its loop. The listener
        // is closed only after the join, when no thread polls it any more.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    /// "http://127.0.0.1:PORT"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier route for the same path. Give the path without a query, because
        // Answer cuts the target at '?' before the lookup.
        routes_[path] = std::move(route);
    }
    /// The request targets seen ("/a/b.json?x=1"), in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// The whole request texts seen (request line and headers).
    std::vector<std::string> rawRequests() const {
        std::lock_guard lock(mutex_);
        return raw_;
    }

    /// A port on loopback where nothing listens.
    static int ClosedPort() {
        // The socket is bound but never listens, and closing it gives the port back.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }

private:
    // Each connection is answered on a thread of its own, so a slow or silent one
    // holds up nothing else.
    void Serve() {
        std::vector<std::thread> connections;
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to check stop_ even when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections.emplace_back([this, client] { Answer(client); });
        }
        for (std::thread& t : connections) t.join();
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the headers; a request body is not waited for.
        // After two seconds without data, or when the client closes, it goes on with what has
        // arrived.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd c{client, POLLIN, 0};
            if (::poll(&c, 1, 2000) <= 0) break;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const auto space = request.find(' ');
        const auto space2 = request.find(' ', space + 1);
        // For "GET /a/b.json?x=1 HTTP/1.1" the spaces are at 3 and 17, so 13 characters from
        // position 4 give "/a/b.json?x=1", and the path is "/a/b.json". Text without a space gives
        // an empty target.
        std::string target = space == std::string::npos ? "" : request.substr(space + 1, space2 - space - 1);
        const std::string path = target.substr(0, target.find('?'));
        Route route{404, "not found"};
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(target);
            raw_.push_back(request);
            auto it = routes_.find(path);
            // The route is copied so that the wait below runs without the lock. The request is
            // already recorded by then, so a test can see it while the answer is still held back.
            if (it != routes_.end()) route = it->second;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.delayMs);
        // A silent route waits here until the server stops, and is then closed without a byte
        // sent. Stopping also cuts a delay short.
        while (!stop_ && (route.silent || std::chrono::steady_clock::now() < until))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!route.silent) {
            std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nConnection: close\r\n";
            if (route.sendLength) answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
            answer += "\r\n" + route.body;
            std::size_t sent = 0;
            while (sent < answer.size()) {
                // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a
                // client that has gone into an error return instead of a SIGPIPE that would end
                // the test process.
                const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
        }
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::vector<std::string> raw_;
};

}  // namespace publisher::test
