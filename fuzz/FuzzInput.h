#pragma once
// What the fuzz targets share: the input as text, and a split of one input into parts at a
// separator byte, so that one input can carry several arguments.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline QString text(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at every `separator` byte (a NUL by default), at most `parts` pieces.
inline std::vector<QByteArray> split(const uint8_t* data, size_t size, size_t parts, char separator = '\0') {
    std::vector<QByteArray> out;
    QByteArray all = bytes(data, size);
    while (out.size() + 1 < parts) {
        const qsizetype at = all.indexOf(separator);
        if (at < 0)
            break;
        out.push_back(all.left(at));
        all.remove(0, at + 1);
    }
    out.push_back(all);
    while (out.size() < parts) out.emplace_back();
    return out;
}

}  // namespace fuzz
