// The JSON reading rules of the service clients: any text is read as an object and as a list;
// what is read is walked with the typed member readers, and written back and read again to the
// same value.

#include "net/Json.h"
#include "FuzzInput.h"

#include <cstdlib>

namespace {

void walk(const net::json::Value& v, int depth) {
    using namespace net::json;
    (void)valueAsText(&v);
    (void)valueAsDateTime(&v);
    if (depth > 64)
        return;
    if (v.is_object()) {
        for (std::size_t i = 0; i < memberCount(v); ++i) {
            const QString name = memberName(v, i);
            try {
                (void)stringMember(v, name);
            } catch (const Error&) {
            }
            try {
                (void)integerMember(v, name);
            } catch (const Error&) {
            }
            try {
                (void)booleanMember(v, name);
            } catch (const Error&) {
            }
            if (indexOfMember(v, name) > i)
                std::abort();  // the first member of a name comes first
            walk(memberValue(v, i), depth + 1);
        }
    } else if (v.is_array()) {
        for (std::size_t i = 0; const Value* e = element(v, i); ++i) walk(*e, depth + 1);
    }
}

void roundTrip(const net::json::Value& v) {
    const QString written = net::json::writeText(v);
    const net::json::Value again =
        v.is_object() ? net::json::readObject(written) : net::json::readList(written);
    if (net::json::writeText(again) != written)
        std::abort();  // writing and reading again changes the value
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::text(data, size);
    try {
        const net::json::Value object = net::json::readObject(text);
        walk(object, 0);
        roundTrip(object);
    } catch (const net::json::Error&) {
    }
    try {
        const net::json::Value list = net::json::readList(text);
        walk(list, 0);
        roundTrip(list);
    } catch (const net::json::Error&) {
    }
    return 0;
}
