#pragma once
// Report measures are millimetres. Grids and the listings' spacing rules speak in screen pixels at
// the report's design resolution (96 per inch); these convert between the two.

namespace report {

inline constexpr double kDesignDpi = 96.0;
inline constexpr double kMmPerInch = 25.4;

constexpr double pxToMm(double px) {
    return px * kMmPerInch / kDesignDpi;
}
constexpr double mmToPx(double mm) {
    return mm * kDesignDpi / kMmPerInch;
}
constexpr double mmToDevice(double mm, double dpi) {
    return mm * dpi / kMmPerInch;
}

}  // namespace report
