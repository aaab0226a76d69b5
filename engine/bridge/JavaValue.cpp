/*
 * Reads the variant without throwing: each accessor asks for its own alternative and falls back to
 * zero, an empty string or null. Only AsLong accepts a second type, so int 3 reads as 3 there but
 * as 0.0 through AsDouble.
 */
#include "engine/bridge/JavaValue.h"

namespace engine {

bool JavaValue::IsNull() const {
    if (std::holds_alternative<std::monostate>(value_)) return true;
    const JavaRef* object = std::get_if<JavaRef>(&value_);
    // An object value holding an empty reference is null too, not just the default-constructed
    // state.
    return object && !*object;
}

bool JavaValue::AsBool() const {
    const bool* v = std::get_if<bool>(&value_);
    return v && *v;
}

int JavaValue::AsInt() const {
    const int* v = std::get_if<int>(&value_);
    return v ? *v : 0;
}

std::int64_t JavaValue::AsLong() const {
    if (const std::int64_t* v = std::get_if<std::int64_t>(&value_)) return *v;
    if (const int* v = std::get_if<int>(&value_)) return *v;  // an int widens, as in Java
    return 0;
}

double JavaValue::AsDouble() const {
    const double* v = std::get_if<double>(&value_);
    return v ? *v : 0.0;
}

std::string JavaValue::AsString() const {
    const std::string* v = std::get_if<std::string>(&value_);
    return v ? *v : std::string();
}

JavaRef JavaValue::AsObject() const {
    const JavaRef* v = std::get_if<JavaRef>(&value_);
    return v ? *v : nullptr;
}

}  // namespace engine
