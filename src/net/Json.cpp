/*
 * Parses service answers into ordered JSON values, reads their members under strict or lenient
 * rules, and writes JSON text. readObject and readList check the outer kind first; the typed
 * getters then throw Error on a member of the wrong kind, while the valueAs functions answer with
 * empty text or nothing. Pointers and references handed out point into the caller's Value, so they
 * hold only while it lives unchanged. Positions from indexOfMember fit memberName and memberValue.
 */
#include "Json.h"

#include "db/Formats.h"

#include <QLocale>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace net::json {
namespace {

// A text holding only the mark becomes empty here, so parse reports it as an empty answer and not
// as invalid JSON.
std::string withoutByteOrderMark(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return bytes.toStdString();
}

Value parse(const QString& text) {
    const std::string bytes = withoutByteOrderMark(text);
    if (QString::fromStdString(bytes).trimmed().isEmpty())
        throw Error(QStringLiteral("Resposta vazia."));
    // With exceptions switched off, invalid text gives a discarded value, so callers meet Error
    // and not the library's own parse exception.
    Value value = Value::parse(bytes, nullptr, false);
    if (value.is_discarded())
        throw Error(QStringLiteral("Resposta não é um JSON válido."));
    return value;
}

std::string key(const QString& name) {
    return name.toStdString();
}

// The parser's bytes as text. QString::fromUtf8 would skip a byte order mark at the start, so a
// member named "\uFEFFt" would read back as "t" and find another member of the same object.
QString textOf(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

QString kindName(const Value& value) {
    switch (value.type()) {
        case Value::value_t::null:
            return QStringLiteral("nulo");
        case Value::value_t::object:
            return QStringLiteral("objeto");
        case Value::value_t::array:
            return QStringLiteral("lista");
        case Value::value_t::string:
            return QStringLiteral("texto");
        case Value::value_t::boolean:
            return QStringLiteral("lógico");
        default:
            return QStringLiteral("número");
    }
}

[[noreturn]] void wrongKind(const QString& name, const QString& expected, const Value& value) {
    throw Error(
        QStringLiteral("Membro \"%1\" deveria ser %2, mas é %3.").arg(name, expected, kindName(value)));
}

// member answers nullptr for a value that is no object; this throws instead, so a getter's default
// can only mean that the member is missing.
const Value* requireObjectMember(const Value& object, const QString& name) {
    if (!object.is_object())
        throw Error(QStringLiteral("Valor JSON não é um objeto."));
    return member(object, name);
}

QString numberText(const Value& value) {
    if (value.is_number_integer())
        return QString::number(value.get<std::int64_t>());
    if (value.is_number_unsigned())
        return QString::number(value.get<std::uint64_t>());
    const double number = value.get<double>();
    QString text;
    // Whole values below 1e15 are written out in full, so 1e3 reads as 1000; below that size a
    // double holds whole numbers exactly. Larger or fractional ones take the shortest form that
    // reads back the same.
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
        text = QString::number(static_cast<qint64>(number));
    else
        text = QString::number(number, 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), db::moduleFormats().decimalSeparator);
    return text;
}

}  // namespace

Value readObject(const QString& text) {
    Value value = parse(text);
    if (!value.is_object())
        throw Error(QStringLiteral("Resposta JSON não é um objeto."));
    return value;
}

Value readList(const QString& text) {
    Value value = parse(text);
    // Tested before the general check, so a caller can catch KindMismatch and read the same text
    // with readObject.
    if (value.is_object())
        throw KindMismatch(QStringLiteral("Resposta JSON é um objeto, não uma lista."));
    if (!value.is_array())
        throw Error(QStringLiteral("Resposta JSON não é uma lista."));
    return value;
}

std::optional<std::size_t> indexOfMember(const Value& object, const QString& name) {
    if (!object.is_object())
        return std::nullopt;
    const std::string wanted = key(name);
    std::size_t index = 0;
    for (auto it = object.begin(); it != object.end(); ++it, ++index)
        if (it.key() == wanted)
            return index;
    return std::nullopt;
}

const Value* member(const Value& object, const QString& name) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key(name));
    return it == object.end() ? nullptr : &*it;
}

std::size_t memberCount(const Value& object) {
    return object.is_object() ? object.size() : 0;
}

// The index must be below memberCount(object); it is not checked here. The same holds for
// memberValue.
QString memberName(const Value& object, std::size_t index) {
    auto it = object.begin();
    std::advance(it, std::ptrdiff_t(index));
    return textOf(it.key());
}

const Value& memberValue(const Value& object, std::size_t index) {
    auto it = object.begin();
    std::advance(it, std::ptrdiff_t(index));
    return *it;
}

const Value* element(const Value& list, std::size_t index) {
    if (!list.is_array() || index >= list.size())
        return nullptr;
    return &list[index];
}

QString stringMember(const Value& object, const QString& name) {
    const Value* value = requireObjectMember(object, name);
    if (!value)
        return {};
    // A null member is present, so it fails here and does not give the empty text of a missing
    // one.
    if (!value->is_string())
        wrongKind(name, QStringLiteral("texto"), *value);
    return textOf(value->get<std::string>());
}

int integerMember(const Value& object, const QString& name) {
    const Value* value = requireObjectMember(object, name);
    if (!value)
        return 0;
    if (!value->is_number())
        wrongKind(name, QStringLiteral("número"), *value);
    // Cuts toward zero: 7.9 gives 7 and -7.9 gives -7.
    const double number = std::trunc(value->get<double>());
    // Checked before the cast, which is undefined for a double outside int's range: 2147483648 is
    // refused. Written as a negated range so that a NaN would fail too.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        throw Error(QStringLiteral("Membro \"%1\" fora do intervalo de um inteiro.").arg(name));
    return static_cast<int>(number);
}

bool booleanMember(const Value& object, const QString& name) {
    const Value* value = requireObjectMember(object, name);
    if (!value)
        return false;
    if (!value->is_boolean())
        wrongKind(name, QStringLiteral("lógico"), *value);
    return value->get<bool>();
}

QString valueAsText(const Value* value) {
    if (!value)
        return {};
    if (value->is_string())
        return textOf(value->get<std::string>());
    if (value->is_number())
        return numberText(*value);
    if (value->is_boolean())
        return value->get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    return {};
}

std::optional<QDateTime> valueAsDateTime(const Value* value) {
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return db::parseDateTime(textOf(value->get<std::string>()));
    if (value->is_number()) {
        const double days = value->get<double>();
        // The bound keeps the conversions below in range; 3000000 days is about 8200 years either
        // way.
        if (!std::isfinite(days) || std::fabs(days) > 3'000'000)
            return std::nullopt;
        const double whole = std::trunc(days);
        // The fraction counts forward from midnight even for negative days: 2.25 is 1 January 1900
        // at 06:00, and -1.25 is 29 December 1899 at 06:00. A fraction that rounds up to a full
        // 86400000 ms moves on to the next day.
        const auto msecs = static_cast<int>(std::llround(std::fabs(days - whole) * 86'400'000.0));
        const QDate date = zeroDateTime().date().addDays(static_cast<qint64>(whole));
        return QDateTime(date, QTime(0, 0)).addMSecs(msecs);
    }
    return std::nullopt;
}

QDateTime zeroDateTime() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// An invalid date counts as no date as well.
bool isZeroDateTime(const QDateTime& value) {
    return !value.isValid() || value == zeroDateTime();
}

ObjectWriter& ObjectWriter::addString(const QString& name, const QString& value) {
    // Adding a name again replaces its value and keeps its first place.
    object_[key(name)] = value.toStdString();
    return *this;
}

QString ObjectWriter::text() const {
    return writeText(object_);
}

QString writeText(const Value& value) {
    // Letters outside ASCII stay as they are, and bytes that are not valid UTF-8 become the
    // replacement character where dump would otherwise throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Value::error_handler_t::replace));
}

}  // namespace net::json
