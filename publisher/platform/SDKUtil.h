#pragma once

#include <functional>
#include <memory>
#include <string>

namespace publisher {

/// An object of the Java runtime as the engine's bridge hands it out; empty for none.
using JavaObject = std::shared_ptr<void>;

/// Reaches the Android activity through the engine's Java bridge. The bridge is
/// installed by whoever provides it (SetBridge); without one (a desktop build) every
/// call answers nothing and the first says so in the log.
class SDKUtil {
public:
    struct Bridge {
        /// The static field "currentActivity" of the engine's Android player class
        /// (the class object is released after the read).
        std::function<JavaObject()> currentActivity;
        /// A call without arguments on `target` that answers an object.
        std::function<JavaObject(const JavaObject& target, const std::string& method)> callObject;
    };

    static void SetBridge(Bridge bridge);
    static bool HasBridge();

    static JavaObject GetCurrentActivity();
    /// The activity's getApplicationContext().
    static JavaObject GetApplicationContext();
    /// The activity's getApplication().
    static JavaObject GetApplication();

private:
    static JavaObject CallOnActivity(const std::string& method);
};

}  // namespace publisher
