#pragma once
// Reading and writing rules of the JSON the service clients exchange. The rules decide which
// answers are accepted, so they are strict: a member read as a string must be a JSON string, an
// integer a JSON number, a boolean true or false; a missing member has a default, a member of
// another kind is a failure. Objects keep their members in document order (ordered_json), since
// callers walk them in order.

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>

namespace net::json {

using Value = nlohmann::ordered_json;

// A text that cannot be read as asked, or a member of the wrong kind.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// The text holds valid JSON of the other container kind (an object where a list was asked for).
class KindMismatch : public Error {
public:
    using Error::Error;
};

// Parses a text whose value is an object / a list. A leading UTF-8 byte-order mark is skipped.
Value readObject(const QString& text);
Value readList(const QString& text);  // throws KindMismatch when the text holds an object

// Position of the member with exactly this name (letter case counts), or nothing.
std::optional<std::size_t> indexOfMember(const Value& object, const QString& name);
// The member's value, or nullptr.
const Value* member(const Value& object, const QString& name);
std::size_t memberCount(const Value& object);
QString memberName(const Value& object, std::size_t index);
const Value& memberValue(const Value& object, std::size_t index);
// The i-th element of a list counted from 0, or nullptr past its end.
const Value* element(const Value& list, std::size_t index);

// Missing: empty text. Present but not a string: Error.
QString stringMember(const Value& object, const QString& name);
// Missing: 0. Present: must be a number, cut toward zero to 32 bits; anything else is an Error.
int integerMember(const Value& object, const QString& name);
// Missing: false. Present: must be true or false.
bool booleanMember(const Value& object, const QString& name);

// A string unchanged; a number in its shortest decimal text with the user's decimal separator;
// True/False; null, an object, a list or nothing give empty text.
QString valueAsText(const Value* value);
// A string in the user's date format, or a day count with fraction from 30 December 1899.
// Anything else (nothing included) cannot be read.
std::optional<QDateTime> valueAsDateTime(const Value* value);

// The zero date and time (30 December 1899, 00:00) callers use for "no date".
QDateTime zeroDateTime();
bool isZeroDateTime(const QDateTime& value);

// A flat object of string members, in the order they are added.
class ObjectWriter {
public:
    ObjectWriter& addString(const QString& name, const QString& value);
    QString text() const;
    const Value& value() const { return object_; }

private:
    Value object_ = Value::object();
};

// Any value as compact JSON text, members in their order.
QString writeText(const Value& value);

}  // namespace net::json
