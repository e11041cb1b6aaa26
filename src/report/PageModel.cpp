/*
 * Searches a page's primitives by element name and gathers its texts, scanning `items` from the
 * front so that results keep drawing order.
 */
#include "PageModel.h"

#include <QStringList>

namespace report {

// The pointers lead into `items`: they hold only until that vector changes or the page goes.
std::vector<const Primitive*> Page::named(const QString& name) const {
    std::vector<const Primitive*> out;
    for (const Primitive& p : items)
        if (p.name == name)
            out.push_back(&p);
    return out;
}

const Primitive* Page::first(const QString& name) const {
    for (const Primitive& p : items)
        if (p.name == name)
            return &p;
    return nullptr;
}

QStringList Page::texts() const {
    QStringList out;
    for (const Primitive& p : items)
        if (p.kind == PrimitiveKind::Text)
            out << p.text;
    return out;
}

}  // namespace report
