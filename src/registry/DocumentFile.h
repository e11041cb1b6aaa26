#pragma once
// The files of a property's documents on the user's disk: reading the file the user chose, whole,
// and writing a stored file where the desktop's viewer can open it.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace quaro::registry {

// The chosen file's bytes, or nothing with `reason` telling the user why it cannot be stored: it
// is gone, is not a plain file, cannot be read, or is larger than `maxBytes`.
std::optional<QByteArray> readDocumentFile(const QString& path, qint64 maxBytes, QString& reason);

// Stored files written for viewing, in a folder of the user's own (no one else may read it) that
// is removed, with the files, when the object goes.
class OpenedDocuments {
public:
    OpenedDocuments();
    ~OpenedDocuments();
    OpenedDocuments(const OpenedDocuments&) = delete;
    OpenedDocuments& operator=(const OpenedDocuments&) = delete;

    // Writes a document's file under its stored name (without any folder it may name, and without
    // characters a file name cannot hold) and returns the file's path; throws db::Error when the
    // file cannot be written.
    QString write(double key, const QString& storedName, const QByteArray& bytes);
    QString folder() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace quaro::registry
