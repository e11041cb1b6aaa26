#pragma once
// The files of a property's documents on the user's disk: reading the file the user chose, whole,
// and writing a stored file where the desktop's viewer can open it.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QTemporaryDir;

namespace quaro::registry {

// Whether a file's bytes are a PDF's: the header "%PDF-" within the first 1024 bytes, where PDF
// readers look for it. A document is a PDF; anything else (a program, a desktop launcher) named
// ".pdf" is neither stored nor handed to the desktop.
bool isPdf(const QByteArray& bytes);

// The chosen file's bytes, or nothing with `reason` telling the user why it cannot be stored: it
// is gone, is not a plain file, is the database in use (which no one but the database may open),
// cannot be read, is not a PDF, or is larger than `maxBytes`.
std::optional<QByteArray> readDocumentFile(const QString& path, qint64 maxBytes, QString& reason);

// Stored files written for viewing, in a folder of the user's own (no one else may read it) that
// is removed, with the files, when the object goes.
class OpenedDocuments {
public:
    OpenedDocuments();
    ~OpenedDocuments();
    OpenedDocuments(const OpenedDocuments&) = delete;
    OpenedDocuments& operator=(const OpenedDocuments&) = delete;

    // Writes a document's file (a PDF, see isPdf) under its stored name, in a folder of the
    // document's own, and returns the file's path; throws db::Error when the file cannot be
    // written. The name loses any folder it names and characters a file name cannot hold, and
    // ends in ".pdf" whatever it ended in, so that the desktop opens it as what it is.
    QString write(double key, const QString& storedName, const QByteArray& bytes);
    QString folder() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace quaro::registry
