// Numeric and date text as the module reads it, and the edit masks of the record windows: any
// text is read or refused; a number read is written and read back to the same value; a mask
// translates and a value comes out of any display text.

#include "db/Formats.h"
#include "FuzzInput.h"
#include "ui/EditMask.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QByteArray> parts = fuzz::split(data, size, 2);
    const QString first = QString::fromUtf8(parts[0]);
    const QString second = QString::fromUtf8(parts[1]);

    if (const std::optional<double> n = db::parseNumber(first)) {
        if (std::isfinite(*n)) {
            const std::optional<double> again = db::parseNumber(db::formatNumber(*n));
            if (!again || std::fabs(*again - *n) > std::fabs(*n) * 1e-14)
                std::abort();  // a number written by the module does not read back
        }
    }
    if (const std::optional<QDateTime> d = db::parseDateTime(first)) {
        const std::optional<QDateTime> again = db::parseDateTime(db::formatDateTime(*d));
        if (!again || *again != *d)
            std::abort();  // a date written by the module does not read back
    }
    const ui::EditMask mask = ui::translateEditMask(first);
    (void)ui::maskedValue(mask, second);
    return 0;
}
