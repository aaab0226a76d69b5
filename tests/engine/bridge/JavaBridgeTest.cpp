/*
 * Checks the bridge that lets C++ code use classes, static members and listeners by their Java
 * names. The fixture registers a small Counter class made of C++ lambdas, and the tests then reach
 * it by name alone. Failed lookups are expected to log an error and answer null, while proxies
 * turn calls by method name into calls of a C++ handler. The last test covers how a JavaValue
 * reads as another type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bridge/JavaBridge.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Stands in for a Java object that keeps state between calls, so a test can tell that repeated
// calls reach the same instance.
class Counter final : public JavaObject {
public:
    explicit Counter(int start) : JavaObject("com.example.Counter"), value(start) {}
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // The addition takes the whole conditional as its right side: without arguments it adds 1,
        // otherwise the first argument. The new total is the answer.
        if (method == "add") return value += args.empty() ? 1 : args[0].AsInt();
        // Unknown methods go to the base class, which logs the missing member and answers null. An
        // override that drops this call would lose that report.
        return JavaObject::Call(method, args);
    }
    int value;
};

class JavaBridgeTest : public ::testing::Test {
protected:
    JavaBridgeTest() {
        Log::ClearSinks();
        Log::AddSink(log);
        JavaClass counter;
        counter.construct = [](const JavaArgs& args) -> JavaRef {
            return std::make_shared<Counter>(args.empty() ? 0 : args[0].AsInt());
        };
        // Uses at(0), which throws on an empty list, so callers have to pass an argument. The
        // constructor above instead falls back to 0.
        counter.statics["twice"] = [](const JavaArgs& args) { return JavaValue(2 * args.at(0).AsInt()); };
        counter.staticFields["MAX"] = [] { return JavaValue(99); };
        bridge.Register("com.example.Counter", std::move(counter));
    }
    ~JavaBridgeTest() override { Log::ClearSinks(); }

    std::shared_ptr<MemoryLogSink> log = std::make_shared<MemoryLogSink>();
    JavaBridge bridge;
};

TEST_F(JavaBridgeTest, CreatesObjectsAndCallsStaticAndInstanceMembers) {
    JavaRef counter = bridge.New("com.example.Counter", {5});
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->className(), "com.example.Counter");
    EXPECT_EQ(counter->Call("add", {3}).AsInt(), 8);
    // The total is 5 + 3 = 8 after the first call, and the call without arguments adds the default
    // 1.
    EXPECT_EQ(counter->Call("add").AsInt(), 9);
    EXPECT_EQ(bridge.CallStatic("com.example.Counter", "twice", {21}).AsInt(), 42);
    EXPECT_EQ(bridge.GetStatic("com.example.Counter", "MAX").AsInt(), 99);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(JavaBridgeTest, MissingClassesAndMembersAreLoggedAndAnswerNull) {
    EXPECT_EQ(bridge.New("com.example.Absent"), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "class not found: com.example.Absent"));
    EXPECT_TRUE(bridge.CallStatic("com.example.Counter", "thrice").IsNull());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "com.example.Counter has no static method thrice"));
    EXPECT_TRUE(bridge.GetStatic("com.example.Counter", "MIN").IsNull());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "has no static field MIN"));
    // The constructor runs without arguments here and starts at 0. The object itself is fine; it
    // is the method name that is missing.
    JavaRef counter = bridge.New("com.example.Counter");
    EXPECT_TRUE(counter->Call("reset").IsNull());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "com.example.Counter has no member reset"));
    bridge.Unregister("com.example.Counter");
    EXPECT_FALSE(bridge.HasClass("com.example.Counter"));
    EXPECT_EQ(bridge.New("com.example.Counter"), nullptr);
}

TEST_F(JavaBridgeTest, ProxiesForwardEveryCallToTheirHandler) {
    std::string heard;
    // The handler holds a reference to the local string, so the listener must not be called after
    // this test returns.
    JavaRef listener = bridge.Proxy("com.example.Listener", [&heard](const std::string& method, const JavaArgs& args) {
        heard += method + "(" + (args.empty() ? "" : args[0].AsString()) + ")";
        return JavaValue(true);
    });
    EXPECT_EQ(listener->className(), "com.example.Listener");
    EXPECT_TRUE(listener->Call("onReady").AsBool());
    listener->Call("onFailed", {"no fill"});
    EXPECT_EQ(heard, "onReady()onFailed(no fill)");

    int runs = 0;
    JavaRef runnable = bridge.Runnable([&runs] { ++runs; });
    runnable->Call("run");
    // A runnable reacts to "run" and ignores other method names, so the count stays at 1.
    runnable->Call("other");
    EXPECT_EQ(runs, 1);
}

TEST_F(JavaBridgeTest, CountsItsLiveProxiesUntilTheLastHolderLetsGo) {
    EXPECT_EQ(bridge.LiveProxies(), 0u);
    JavaRef listener =
        bridge.Proxy("com.example.Listener", [](const std::string&, const JavaArgs&) { return JavaValue(); });
    JavaRef runnable = bridge.Runnable([] {});
    EXPECT_EQ(bridge.LiveProxies(), 2u);
    // A weak pointer watches the proxy without counting as a holder, which lets the test see the
    // moment it is freed.
    std::weak_ptr<JavaObject> watch = listener;
    JavaRef held = listener;  // a second holder, as an SDK object keeping its listener
    // Letting go of one of two holders changes nothing: the count follows living proxy objects,
    // not the references to them.
    listener.reset();
    EXPECT_EQ(bridge.LiveProxies(), 2u);
    held.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(bridge.LiveProxies(), 1u);
    runnable.reset();
    EXPECT_EQ(bridge.LiveProxies(), 0u);
}

TEST_F(JavaBridgeTest, AProxyStillWorksAfterItsBridgeIsGone) {
    auto gone = std::make_unique<JavaBridge>();
    int runs = 0;
    JavaRef runnable = gone->Runnable([&runs] { ++runs; });
    gone.reset();
    runnable->Call("run");
    EXPECT_EQ(runs, 1);
    runnable.reset();  // counts itself out of a count the bridge no longer holds
}

TEST(JavaValueTest, ReadingAnotherTypeAnswersItsZero) {
    EXPECT_TRUE(JavaValue().IsNull());
    // A null reference wrapped in a value counts as null, while the number 0 in the next line is a
    // value like any other.
    EXPECT_TRUE(JavaValue(JavaRef()).IsNull());
    EXPECT_FALSE(JavaValue(0).IsNull());
    EXPECT_EQ(JavaValue("7").AsInt(), 0);
    EXPECT_EQ(JavaValue(7).AsString(), "");
    EXPECT_EQ(JavaValue(7).AsLong(), 7) << "an int widens to a long";
    // The shift is done in 64 bits because the left operand is; shifting a plain int by 40 would
    // be undefined.
    EXPECT_EQ(JavaValue(std::int64_t{1} << 40).AsInt(), 0);
    // Numbers are not converted to truth values, so even 1 reads as false.
    EXPECT_FALSE(JavaValue(1).AsBool());
    EXPECT_EQ(JavaValue(true).AsObject(), nullptr);
    EXPECT_DOUBLE_EQ(JavaValue(2.5).AsDouble(), 2.5);
}

}  // namespace
}  // namespace engine
