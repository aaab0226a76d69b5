/*
 * Keeps the life flag and id of scene objects and turns compiler type names into readable ones for
 * them.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : alive_(std::make_shared<bool>(true)), instanceId_(nextInstanceId++) {}

// The flag lives in shared storage, so a Weak that still holds it reads false after this memory is
// gone.
Object::~Object() { *alive_ = false; }

std::string Object::FullTypeName() const { return DemangleTypeName(typeid(*this).name()); }

std::string Object::ShortTypeName() const { return ShortName(FullTypeName()); }

std::string DemangleTypeName(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : mangled;
    std::free(out);
    return name;
}

// Colons inside brackets are skipped: for "a::B<c::D>" start stops at 3, leaving "B<c::D>", and
// the cut at the bracket gives "B".
std::string ShortName(const std::string& fullName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    std::string shortName = fullName.substr(start);
    auto bracket = shortName.find('<');
    return bracket == std::string::npos ? shortName : shortName.substr(0, bracket);
}

}  // namespace engine
