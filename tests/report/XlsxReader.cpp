/*
 * Unpacks an .xlsx workbook with zlib and Qt's XML reader so that its cells can be looked up by
 * position. read() puts each zip entry into Workbook::parts and takes the sheet names;
 * Workbook::sheet() then parses the shared strings, the cell formats and one worksheet out of
 * those parts, afresh on each call. Cells are keyed by zero-based (row, column). A broken
 * container throws std::runtime_error, while an absent part merely reads as empty.
 */
#include "XlsxReader.h"

#include <zlib.h>
#include <QFile>
#include <QXmlStreamReader>
#include <stdexcept>

namespace test_xlsx {

namespace {

// Zip numbers are little-endian; putting them together byte by byte works for any host order and
// alignment. The caller must keep at + 4 within the buffer.
quint32 u32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
quint16 u16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// Negative window bits select raw deflate, since zip entries carry no zlib header or checksum. The
// output must hold the whole entry: one Z_FINISH call has to reach Z_STREAM_END.
QByteArray inflateRaw(const QByteArray& in, qsizetype size) {
    QByteArray out(size, Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("inflateInit2");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = inflate(&z, Z_FINISH);
    // Released before the result is checked, so the throw below leaks no zlib state.
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("inflate");
    return out;
}

QMap<QString, QByteArray> unzip(const QByteArray& zip) {
    qsizetype eocd = -1;
    // The end record takes 22 bytes plus an optional comment, hence the backward search. Input
    // shorter than 22 bytes skips the loop and is rejected below.
    for (qsizetype i = zip.size() - 22; i >= 0; --i)
        if (u32(zip, i) == 0x06054b50) {
            eocd = i;
            break;
        }
    if (eocd < 0)
        throw std::runtime_error("not a zip file");
    const int entries = u16(zip, eocd + 10);
    qsizetype at = u32(zip, eocd + 16);
    QMap<QString, QByteArray> out;
    for (int e = 0; e < entries; ++e) {
        if (u32(zip, at) != 0x02014b50)
            throw std::runtime_error("bad central directory");
        const int method = u16(zip, at + 10);
        const qsizetype compressed = u32(zip, at + 20), size = u32(zip, at + 24);
        const int nameLen = u16(zip, at + 28), extraLen = u16(zip, at + 30), commentLen = u16(zip, at + 32);
        const qsizetype local = u32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        // The local header has its own name and extra lengths, which may differ from the
        // directory's. With local 0, a 19-byte name and no extra field the data starts at 49.
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        const QByteArray raw = zip.mid(data, compressed);
        out.insert(name, method == 0 ? raw : inflateRaw(raw, size));
        at += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}

// Letters count in base 26 with A as 1: "AB12" gives 1 * 26 + 2 = 28, so {11, 27}. Row comes
// first, as in the keys of Sheet::cells.
std::pair<int, int> cellRef(const QString& ref) {
    int col = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter()) col = col * 26 + (ref[i++].unicode() - 'A' + 1);
    return {ref.mid(i).toInt() - 1, col - 1};
}

QStringList sharedStrings(const QByteArray& xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inSi = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inSi = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && inSi) {
            // Formatted text is split over several t elements within one si; appending keeps them
            // one entry, so the indexes used by cells stay right.
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            inSi = false;
            out << current;
        }
    }
    return out;
}

QStringList styleFormats(const QByteArray& xml) {
    QMap<int, QString> custom;
    QStringList xfs;
    QXmlStreamReader r(xml);
    // xf elements also occur under cellStyleXfs; counting those would shift the positions that a
    // cell's s attribute refers to.
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
            custom.insert(r.attributes().value(QLatin1String("numFmtId")).toInt(),
                          r.attributes().value(QLatin1String("formatCode")).toString());
        else if (r.isStartElement() && r.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (r.isEndElement() && r.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
            xfs << (custom.contains(id) ? custom.value(id)
                    : id == 1           ? QStringLiteral("0")
                                        : QStringLiteral("General"));
        }
    }
    return xfs;
}

}  // namespace

// Highest used row plus one, so blank rows in between count and an empty sheet gives 0.
int Sheet::rowCount() const {
    int rows = 0;
    for (auto it = cells.begin(); it != cells.end(); ++it) rows = std::max(rows, it.key().first + 1);
    return rows;
}

const Cell* Sheet::at(int row, int column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it.value();
}

Workbook read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open workbook");
    Workbook wb;
    wb.parts = unzip(f.readAll());
    QXmlStreamReader r(wb.parts.value(QStringLiteral("xl/workbook.xml")));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("sheet"))
            wb.sheetNames << r.attributes().value(QLatin1String("name")).toString();
    }
    return wb;
}

// The index is zero-based but part names start at one: index 0 reads sheet1.xml.
Sheet Workbook::sheet(int index) const {
    const QStringList shared = sharedStrings(parts.value(QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formats = styleFormats(parts.value(QStringLiteral("xl/styles.xml")));
    Sheet sheet;
    QXmlStreamReader r(parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1)));
    while (!r.atEnd()) {
        r.readNext();
        if (!(r.isStartElement() && r.name() == QLatin1String("c")))
            continue;
        const auto a = r.attributes();
        const auto ref = cellRef(a.value(QLatin1String("r")).toString());
        const QString type = a.value(QLatin1String("t")).toString();
        // Without an s attribute this is 0, the first cell format.
        const int style = a.value(QLatin1String("s")).toInt();
        Cell cell;
        cell.numberFormat = style < formats.size() ? formats.at(style) : QStringLiteral("General");
        while (!(r.isEndElement() && r.name() == QLatin1String("c")) && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("v")) {
                const QString v = r.readElementText();
                if (type == QLatin1String("s")) {
                    cell.isText = true;
                    cell.text = shared.value(v.toInt());
                } else if (type == QLatin1String("str")) {
                    cell.isText = true;
                    cell.text = v;
                } else {
                    cell.number = v.toDouble();
                    cell.text = v;
                }
            } else if (r.isStartElement() && r.name() == QLatin1String("t")) {
                cell.isText = true;
                // Inline text may also come in several runs, hence the appending.
                cell.text += r.readElementText();
            }
        }
        sheet.cells.insert(ref, cell);
    }
    return sheet;
}

}  // namespace test_xlsx
