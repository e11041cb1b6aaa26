#pragma once
// The messages the error routing reports while this lives, kept as a list instead of reaching the
// error dialog; the previous handler comes back at the end, also when a test stops half-way.

#include "ui/ErrorRouting.h"

#include <QStringList>

namespace testing_support {

class CapturedErrors : public QStringList {
public:
    CapturedErrors() : previous_(ui::setErrorHandler([this](const QString& m) { append(m); })) {}
    ~CapturedErrors() { ui::setErrorHandler(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

private:
    ui::ErrorHandler previous_;
};

}  // namespace testing_support
