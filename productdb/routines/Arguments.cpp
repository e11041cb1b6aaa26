/*
 * Converts between the QVariant arguments of the stored routines and optional text or numbers. A
 * missing, NULL or empty argument becomes nullopt, so routines handle all three alike.
 */
#include "productdb/routines/Routines.h"

#include "db/Errors.h"

#include <cmath>

namespace productdb::routines {

std::optional<QString> textArg(const QVariantList& args, int index) {
    if (index >= args.size() || args.at(index).isNull())
        return std::nullopt;
    const QVariant& value = args.at(index);
    QString text;
    // 17 significant digits let the text convert back to the same double; 5.0 gives "5".
    if (value.typeId() == QMetaType::Double)
        text = QString::number(value.toDouble(), 'g', 17);
    else
        text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<double> numberArg(const QVariantList& args, int index) {
    if (index >= args.size() || args.at(index).isNull())
        return std::nullopt;
    const QVariant& value = args.at(index);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        bool ok = false;
        const double d = text.toDouble(&ok);
        // " 12.5 " is trimmed and accepted, while "12,5" throws. Non-string values that cannot
        // convert give nullopt below instead.
        if (!ok)
            throw db::Error(QStringLiteral("ORA-01722: invalid number"));
        return d;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

QVariant numberValue(double value) {
    double integral = 0;
    // Whole results go back as integers, 4.0 as 4, while 2.5 stays a double; the same test as in
    // Statement::bind(int, double).
    if (std::modf(value, &integral) == 0.0 && std::fabs(value) < 9.0e15)
        return QVariant(qlonglong(integral));
    return QVariant(value);
}

}  // namespace productdb::routines
