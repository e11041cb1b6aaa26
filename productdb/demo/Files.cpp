// Small binary files of the demo: the company logo (a Windows bitmap, the format the logo column
// holds) and a one-page PDF for attached documents.

#include "productdb/demo/Generator.h"

#include <QtEndian>

namespace productdb::demo {
namespace {

// Writes the low byte first on every platform. The length is passed explicitly because the bytes
// may contain zeros, which would end a C string early.
void putLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putLe16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

}  // namespace

// The two headers take 14 + 40 = 54 bytes, which is where the pixels start, and the file has 54 +
// 480 * 48 = 23094 bytes. A new width must keep rowBytes a multiple of 4, since no row padding is
// written.
QByteArray demoLogo() {
    constexpr int width = 160;
    constexpr int height = 48;
    constexpr int rowBytes = width * 3;  // already a multiple of 4
    QByteArray bmp;
    bmp.append("BM", 2);
    putLe32(bmp, 54 + rowBytes * height);
    putLe32(bmp, 0);
    putLe32(bmp, 54);
    putLe32(bmp, 40);
    putLe32(bmp, width);
    putLe32(bmp, height);
    putLe16(bmp, 1);
    putLe16(bmp, 24);
    putLe32(bmp, 0);
    putLe32(bmp, rowBytes * height);
    putLe32(bmp, 2835);
    putLe32(bmp, 2835);
    putLe32(bmp, 0);
    putLe32(bmp, 0);
    // A navy band fading to white, with a white square emblem on the left.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The emblem is a 32-pixel frame with a 16-pixel hole through which the band shows. It
            // is symmetric from top to bottom, so the bottom-up row order of the format makes no
            // difference.
            const bool emblem =
                x >= 8 && x < 40 && y >= 8 && y < 40 && !(x >= 16 && x < 32 && y >= 16 && y < 32);
            // Runs from 0 to 198. At x = 80 it is 100, which gives blue 182, green 140 and red
            // 120.
            const int fade = x * 200 / width;
            const char blue = emblem ? char(255) : char(110 + fade * 145 / 200);
            const char green = emblem ? char(255) : char(40 + fade);
            const char red = emblem ? char(255) : char(20 + fade);
            bmp.append(blue).append(green).append(red);
        }
    }
    return bmp;
}

QByteArray demoPdf(const QString& title) {
    QByteArray text = title.toLatin1();
    // Backslashes go first, otherwise those added before the parentheses would be doubled. A(1)
    // becomes A\(1\).
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray stream = "BT /F1 14 Tf 72 760 Td (" + text + ") Tj ET";
    // An object's number is its position plus one, and references such as 2 0 R depend on it, so
    // the order is fixed.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at the object's first byte; the first
        // one is 9, the length of the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 heads the free list, which is why the count is one more than the objects. Each entry
    // must be exactly 20 bytes, including the space before the line break.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace productdb::demo
