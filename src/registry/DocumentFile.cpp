#include "DocumentFile.h"

#include "db/DatabaseFiles.h"
#include "db/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quaro::registry {
namespace {

QString tooLarge(qint64 size, qint64 maxBytes) {
    return QStringLiteral("o arquivo tem %1 bytes e o banco de dados aceita no máximo %2 bytes")
        .arg(size)
        .arg(maxBytes);
}

// PDF readers take the header anywhere in the file's first 1024 bytes.
constexpr qsizetype kPdfHeaderWindow = 1024;

// A stored name as a file name of the document's folder: its last component only, no character
// that would take it elsewhere or that a file system refuses, and the extension of what it is.
QString safeName(const QString& storedName) {
    QString name = QFileInfo(QString(storedName).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    if (name.trimmed().isEmpty())
        name = QStringLiteral("documento");
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name += QStringLiteral(".pdf");
    return name;
}

}  // namespace

bool isPdf(const QByteArray& bytes) {
    return bytes.left(kPdfHeaderWindow).contains("%PDF-");
}

std::optional<QByteArray> readDocumentFile(const QString& path, qint64 maxBytes, QString& reason) {
    // Asked before anything opens it: closing a descriptor of the database file drops the
    // process's locks on it.
    if (db::isOpenDatabaseFile(path)) {
        reason = QStringLiteral("é o arquivo do banco de dados em uso");
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        reason = QStringLiteral("o arquivo não existe mais");
        return std::nullopt;
    }
    if (!info.isFile()) {
        reason = QStringLiteral("não é um arquivo comum");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.error() == QFileDevice::PermissionsError
                     ? QStringLiteral("sem permissão de leitura")
                     : QStringLiteral("não foi possível abri-lo (%1)").arg(file.errorString());
        return std::nullopt;
    }
    if (!isPdf(file.peek(kPdfHeaderWindow))) {
        reason = QStringLiteral("não é um arquivo PDF");
        return std::nullopt;
    }
    // The size of the open file: refused before the rest is read when the database cannot take it.
    if (file.size() > maxBytes) {
        reason = tooLarge(file.size(), maxBytes);
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = QStringLiteral("falha de leitura (%1)").arg(file.errorString());
        return std::nullopt;
    }
    // A file that grew while it was read.
    if (bytes.size() > maxBytes) {
        reason = tooLarge(bytes.size(), maxBytes);
        return std::nullopt;
    }
    return bytes;
}

OpenedDocuments::OpenedDocuments() = default;
OpenedDocuments::~OpenedDocuments() = default;

QString OpenedDocuments::folder() const {
    return dir_ ? dir_->path() : QString();
}

QString OpenedDocuments::write(double key, const QString& storedName, const QByteArray& bytes) {
    if (!dir_ || !dir_->isValid()) {
        // QTemporaryDir creates the folder readable by its owner only.
        dir_ =
            std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("quaro-documentos-XXXXXX")));
        if (!dir_->isValid()) {
            const QString why = dir_->errorString();
            dir_.reset();
            throw db::Error(
                QStringLiteral("Não foi possível criar a pasta temporária dos documentos: %1").arg(why));
        }
    }
    // A folder per document: two documents may have been stored under one name.
    const QDir base(dir_->path());
    const QString pasta = QString::number(qint64(key));
    if (!base.exists(pasta) &&
        !base.mkdir(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw db::Error(QStringLiteral("Não foi possível criar a pasta \"%1\".")
                            .arg(QDir::toNativeSeparators(base.filePath(pasta))));
    const QString path = QDir(base.filePath(pasta)).filePath(safeName(storedName));
    QFile::remove(path);  // a document opened before is written again, as stored now
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw db::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
    return path;
}

}  // namespace quaro::registry
