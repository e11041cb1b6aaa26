/*
 * Every draw comes from next(), which advances the single counter state_ and scrambles it. A seed
 * therefore reproduces the same data only if the same draws come in the same order: one draw added
 * or removed shifts those after it.
 */
#pragma once
// Deterministic pseudo-random numbers for the demo data (splitmix64). The standard library's
// distributions differ between implementations, so every draw is computed here.

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <vector>

namespace productdb::demo {

class Random {
public:
    explicit Random(quint64 seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {}

    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 <= value < n
    int below(int n) { return n <= 0 ? 0 : int(((next() >> 32) * quint64(n)) >> 32); }
    int between(int low, int high) { return low + below(high - low + 1); }  // inclusive
    // The top 53 bits fit a double exactly, and scaling by 2^-53 gives 0 <= value < 1.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double low, double high) { return low + (high - low) * uniform(); }
    bool chance(double p) { return uniform() < p; }

    template <typename T>
    const T& pick(const std::vector<T>& items) {
        // Needs a non-empty list: below(0) still returns index 0.
        return items[size_t(below(int(items.size())))];
    }
    // Index drawn with the given weights.
    int weighted(const std::vector<int>& weights) {
        int total = 0;
        for (int w : weights) total += w;
        // With weights {6, 3, 1}, r = 7 fails 7 < 6, becomes 1, and 1 < 3 picks index 1.
        int r = below(total);
        for (size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i])
                return int(i);
            r -= weights[i];
        }
        // All-zero weights end here with the last index; an empty list gives -1.
        return int(weights.size()) - 1;
    }
    QString digits(int count);

private:
    quint64 state_;
};

inline QString Random::digits(int count) {
    QString out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.append(QChar(u'0' + below(10)));
    return out;
}

}  // namespace productdb::demo
