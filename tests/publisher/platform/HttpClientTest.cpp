/*
 * Exercises the HTTP client against a small server on the loopback interface. A test registers
 * canned answers by path with Set, then either calls HttpClient::Perform, which returns the
 * finished response, or uses a client object whose Get hands its answer to a poster callback. In
 * the second case the test plays the main loop: it collects the posted actions and runs them by
 * hand, so it can look at a call before and after its answer is written. The last test checks the
 * address helpers and needs no server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "publisher/platform/HttpClient.h"
#include "publisher/support/LoopbackHttpServer.h"

namespace publisher {
namespace {

using test::LoopbackHttpServer;

// These limits end a hanging request within seconds; tests that study timeouts overwrite
// totalTimeoutMs on the returned value.
HttpRequest Request(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.connectTimeoutMs = 2000;
    request.totalTimeoutMs = 3000;
    return request;
}

TEST(HttpClientTest, AGetAnswersTheBodyAndSendsItsHeaders) {
    LoopbackHttpServer server;
    server.Set("/conf/a.json", {200, "{'a': 1}"});
    HttpRequest request = Request(server.base() + "/conf/a.json");
    request.headers = {{"Content-Type", "text/plain"}};
    const HttpResponse response = HttpClient::Perform(request);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{'a': 1}");
    // An assertion that stops the test, because the next line indexes the first request.
    ASSERT_EQ(server.rawRequests().size(), 1u);
    EXPECT_NE(server.rawRequests()[0].find("Content-Type: text/plain"), std::string::npos);
}

TEST(HttpClientTest, FailuresNameWhatWentWrong) {
    LoopbackHttpServer server;
    // The bodies lie on both sides of the 1000-byte limit set in the loop: 2000 bytes must be
    // refused and exactly 1000 accepted, so the limit itself is still allowed.
    server.Set("/big", {200, std::string(2000, 'x')});
    server.Set("/big-unannounced", {200, std::string(2000, 'x'), 0, false, false});
    server.Set("/exact", {200, std::string(1000, 'y')});
    // The answer comes after 1500 ms, three times the 500 ms the loop allows for the whole
    // request.
    server.Set("/slow", {200, "late", 1500});
    server.Set("/silent", {200, "", 0, true});
    server.Set("/missing", {404, "no"});
    struct Case {
        std::string url;
        std::string expected;  // part of the error; empty: success
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/x";
    const std::vector<Case> cases = {
        {server.base() + "/exact", ""},
        {server.base() + "/big", "larger than 1000 bytes"},
        {server.base() + "/big-unannounced", "larger than 1000 bytes"},
        {server.base() + "/slow", "within 500 ms"},
        {server.base() + "/silent", "within 500 ms"},
        {server.base() + "/missing", "HTTP status 404"},
        {closed, "127.0.0.1"},
        {"file:///etc/passwd", "only http and https"},
        {"ftp://127.0.0.1/x", "only http and https"},
        {"http://", "only http and https"},
    };
    for (const Case& c : cases) {
        // The numbers 1000 and 500 reappear in the expected error texts above, so change them
        // together.
        HttpRequest request = Request(c.url);
        request.maxBodyBytes = 1000;
        request.totalTimeoutMs = 500;
        const HttpResponse response = HttpClient::Perform(request);
        if (c.expected.empty()) {
            EXPECT_TRUE(response.ok) << c.url << ": " << response.error;
            EXPECT_EQ(response.body.size(), 1000u);
        } else {
            EXPECT_FALSE(response.ok) << c.url;
            EXPECT_NE(response.error.find(c.expected), std::string::npos) << c.url << ": " << response.error;
            // A failed response carries no body, not even the "no" that came with status 404 or
            // the part of a large body already read.
            EXPECT_TRUE(response.body.empty()) << c.url;
        }
    }
}

TEST(HttpClientTest, AnswersArriveThroughThePosterOnly) {
    LoopbackHttpServer server;
    server.Set("/a", {200, "hello"});
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    {
        // The poster may run on another thread, hence the mutex. The client sits in an inner block
        // so that it is destroyed before the queue and the mutex its poster refers to.
        HttpClient client([&](std::function<void()> action) {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(action));
        });
        auto call = client.Get(Request(server.base() + "/a"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The lock is released on each turn so that the poster can get in. If five seconds pass
        // without an action, the size check below fails.
        while (std::chrono::steady_clock::now() < deadline) {
            std::lock_guard lock(mutex);
            if (!queue.empty()) break;
        }
        EXPECT_FALSE(call->done) << "nothing is written before the posted action runs";
        std::vector<std::function<void()>> actions;
        {
            // The actions are taken out under the lock but run after it is released; an action
            // that posted again while the lock was held would block itself.
            std::lock_guard lock(mutex);
            actions.swap(queue);
        }
        ASSERT_EQ(actions.size(), 1u);
        actions[0]();
        EXPECT_TRUE(call->done);
        EXPECT_EQ(call->response.body, "hello");
        // A refused address is answered the same way.
        auto refused = client.Get(Request("gopher://127.0.0.1/"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        {
            std::lock_guard lock(mutex);
            // The swap also moves the action that has already run into the queue, which is not
            // read again. Had the refusal posted nothing, actions would now be empty and the size
            // check would fail.
            actions.swap(queue);
        }
        ASSERT_EQ(actions.size(), 1u);
        actions[0]();
        EXPECT_TRUE(refused->done);
        EXPECT_FALSE(refused->response.ok);
    }
}

TEST(HttpClientTest, DestroyingTheClientStopsWhatIsInFlight) {
    LoopbackHttpServer server;
    server.Set("/silent", {200, "", 0, true});
    int posted = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        HttpClient client([&posted](std::function<void()>) { ++posted; });
        HttpRequest request = Request(server.base() + "/silent");
        // The 60 s limit is far above the 10 s allowed below, so a destructor that merely waited
        // for the request to time out would fail the test.
        request.totalTimeoutMs = 60000;
        client.Get(request);
        // Gives the request time to get under way, so that the destructor has something to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(posted, 0) << "a cancelled request posts nothing";
}

TEST(HttpClientTest, QueryValuesAreEscaped) {
    // The accented letter is two bytes in UTF-8, C3 and A9, and each byte is escaped on its own.
    EXPECT_EQ(UrlEscape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(UrlEscape("abc-123_~."), "abc-123_~.");
    // The scheme is compared without regard to case but as a whole: "httpx" begins with "http" and
    // is still refused.
    EXPECT_TRUE(IsHttpUrl("HTTPS://host/x"));
    EXPECT_FALSE(IsHttpUrl("httpx://host"));
}

}  // namespace
}  // namespace publisher
