#pragma once
// The module's windows that the browse window does not own: each built on its own, hidden, for the
// tests that walk every window (keys, translations).

#include <QWidget>
#include <memory>
#include <vector>

namespace registry_test {

std::vector<std::unique_ptr<QWidget>> outrasJanelas();

}  // namespace registry_test
