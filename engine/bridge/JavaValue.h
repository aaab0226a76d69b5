#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
/// A reference to an object of the Java runtime; empty for Java's null.
using JavaRef = std::shared_ptr<JavaObject>;

/// A value passed to or answered by the Java runtime: null, a boolean, an int, a
/// long, a double, a string or an object. Reading it as another type answers that
/// type's zero (or null), as a bridge call with the wrong signature finds nothing.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool v) : value_(v) {}
    JavaValue(int v) : value_(v) {}
    JavaValue(std::int64_t v) : value_(v) {}
    JavaValue(double v) : value_(v) {}
    JavaValue(std::string v) : value_(std::move(v)) {}
    JavaValue(const char* v) : value_(std::string(v)) {}
    JavaValue(JavaRef v) : value_(std::move(v)) {}
    template <class T>
    JavaValue(std::shared_ptr<T> v) : value_(JavaRef(std::move(v))) {}

    bool IsNull() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    std::string AsString() const;
    JavaRef AsObject() const;

private:
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, JavaRef> value_;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
