/*
 * Finds the postal code table, loads it into memory and searches it. The loaded vector is passed
 * to both searches, which scan it from the start and return copies in file order.
 */
#include "PostalCodeData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

namespace services {

QString defaultPostalCodeDataFile() {
    // Installed, the table lives in <prefix>/share/quaro beside the program's <prefix>/bin; the
    // program need not have a QCoreApplication, so its own path comes from the process.
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    // A program at /usr/bin/x leads to /usr/share/quaro/ceps.tsv. The link is resolved first, so
    // the path starts from the real executable.
    const QString installed =
        QFileInfo(program.canonicalFilePath()).dir().filePath(QStringLiteral("../share/quaro/ceps.tsv"));
    if (program.exists() && QFileInfo::exists(installed))
        return QFileInfo(installed).canonicalFilePath();
    // Path fixed at build time; whether it exists shows only on loading.
    return QStringLiteral(QUARO_POSTALCODE_DATA_FILE);
}

std::vector<CepEntry> loadPostalCodeData(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("postal code stand-in: cannot read " + path.toStdString());
    std::vector<CepEntry> data;
    int lineNumber = 0;
    while (!file.atEnd()) {
        // Counts skipped lines too, so the number in the error matches the file.
        ++lineNumber;
        const QString line =
            QString::fromUtf8(file.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Empty cells are kept by split(), so a row needs exactly five tabs even where values are
        // missing.
        if (cells.size() != 6)
            throw std::runtime_error("postal code stand-in: line " + std::to_string(lineNumber) + " of " +
                                     path.toStdString() + " does not have six columns");
        // Reorders the columns to the member order of CepEntry. All are strings, so a changed
        // order there would swap values without a compile error.
        data.push_back(CepEntry{cells[5], cells[0], cells[1], cells[4], cells[3], cells[2]});
    }
    return data;
}

std::vector<CepEntry> findByCode(const std::vector<CepEntry>& data, const QString& cep) {
    std::vector<CepEntry> found;
    for (const CepEntry& entry : data)
        if (entry.cep == cep)
            found.push_back(entry);
    return found;
}

std::vector<CepEntry> findByAddress(const std::vector<CepEntry>& data, const QString& endereco,
                                    const QString& bairro, const QString& nomeMunic, const QString& uf,
                                    int limit) {
    const auto matches = [](const QString& member, const QString& filter) {
        const QString f = filter.trimmed();
        return f.isEmpty() || member.contains(f, Qt::CaseInsensitive);
    };
    // A limit of 20 stays 20, while 0 and 1000 both become 500.
    const int max = limit > 0 ? std::min(limit, kMaxAddressResults) : kMaxAddressResults;
    std::vector<CepEntry> found;
    for (const CepEntry& entry : data) {
        if (int(found.size()) >= max)
            break;
        const QString state = uf.trimmed();
        if (!state.isEmpty() && entry.uf.compare(state, Qt::CaseInsensitive) != 0)
            continue;
        if (matches(entry.endereco, endereco) && matches(entry.bairro, bairro) &&
            matches(entry.nome_munic, nomeMunic))
            found.push_back(entry);
    }
    return found;
}

}  // namespace services
