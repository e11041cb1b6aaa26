// A property document's file stored and read back through the module's document statements (the
// file read as the document window reads it, the file statement through db::Query, the stored
// file read back through the statement that opens it), against raw SQLite stepping the same
// translated statements with the same bytes, in the same run. Prints the time ratio and the peak
// memory of each side relative to the file's size. Everything it writes lives in one temporary
// folder that is removed when the bench ends, however it ends.
//
//   quaro-bench-documents [--size MB] [--repeat N]

#include "Targets.h"
#include "ToolHelp.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/sqlite/OracleDialect.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "registry/DocumentFile.h"
#include "registry/DocumentStatements.h"

#include <sqlite3.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kDocumento = 1;

// Resident memory of the process in bytes: now, and the peak since the last reset.
qint64 statusBytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// Starts a new peak (Linux: writing 5 to clear_refs resets the peak resident size).
bool resetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

struct Medida {
    double segundos = 0;
    double picoRelativo = -1;  // peak resident growth over the file's size, -1 when unknown
};

// Runs `passo` and measures its time and the growth of the resident memory at its peak.
Medida mede(const std::function<void()>& passo, qint64 tamanho) {
    Medida m;
    const bool pico = resetPeak();
    const qint64 antes = statusBytes("VmRSS:");
    QElapsedTimer relogio;
    relogio.start();
    passo();
    m.segundos = double(relogio.nsecsElapsed()) / 1e9;
    if (pico && antes >= 0)
        m.picoRelativo = double(statusBytes("VmHWM:") - antes) / double(tamanho);
    return m;
}

QByteArray sha256(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The bytes of a PDF-looking file of `tamanho` bytes, the same in every run.
void escreveArquivo(const QString& caminho, qint64 tamanho) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(caminho));
    QByteArray bloco(1 << 20, Qt::Uninitialized);
    quint32 x = 2463534242u;
    f.write("%PDF-1.4\n");
    for (qint64 escrito = 9; escrito < tamanho;) {
        for (char& c : bloco) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        const qint64 n = std::min<qint64>(bloco.size(), tamanho - escrito);
        f.write(bloco.constData(), n);
        escrito += n;
    }
}

// The module's way: the file read whole, stored with the file statement, read back with the
// statement that opens a stored file.
QByteArray pelosComandos(const QString& caminho) {
    QString motivo;
    {
        db::Query arquivo;
        arquivo.setSql(quaro::registry::arquivoDocumento());
        std::optional<QByteArray> bytes = quaro::registry::readDocumentFile(
            caminho, arquivo.connection().session().maxValueBytes(), motivo);
        if (!bytes)
            qFatal("cannot read the file: %s", qPrintable(motivo));
        arquivo.setParam(QStringLiteral("ARQUIVO"), *bytes);
        arquivo.setParam(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("grande.pdf"));
        arquivo.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), kDocumento);
        bytes.reset();
        db::Transaction transacao(arquivo.connection());
        arquivo.execSql();
        transacao.commit();
    }
    db::Query leitura;
    leitura.setSql(quaro::registry::leituraArquivoDocumento());
    leitura.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), kDocumento);
    leitura.open();
    QByteArray lido = leitura.fieldByName(QStringLiteral("ARQUIVO")).asBytes();
    leitura.close();
    return lido;
}

// Raw SQLite: the same translated statements, the file read into one buffer bound as it is.
QByteArray direto(sqlite3* db, const QByteArray& grava, const QByteArray& le, const QString& caminho) {
    std::vector<char> buffer;
    {
        std::FILE* f = std::fopen(QFile::encodeName(caminho).constData(), "rb");
        std::fseek(f, 0, SEEK_END);
        buffer.resize(size_t(std::ftell(f)));
        std::fseek(f, 0, SEEK_SET);
        if (std::fread(buffer.data(), 1, buffer.size(), f) != buffer.size())
            qFatal("short read");
        std::fclose(f);
    }
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, grava.constData(), int(grava.size()), 0, &stmt, nullptr);
    // Parameters in order of first occurrence: ARQUIVO, NOME_ARQUIVO, the document's key.
    sqlite3_bind_blob64(stmt, 1, buffer.data(), buffer.size(), SQLITE_STATIC);
    sqlite3_bind_text(stmt, 2, "grande.pdf", -1, SQLITE_STATIC);
    sqlite3_bind_int64(stmt, 3, qint64(kDocumento));
    if (sqlite3_step(stmt) != SQLITE_DONE)
        qFatal("raw store failed: %s", sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    std::vector<char>().swap(buffer);

    sqlite3_prepare_v3(db, le.constData(), int(le.size()), 0, &stmt, nullptr);
    sqlite3_bind_int64(stmt, 1, qint64(kDocumento));
    QByteArray lido;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        lido =
            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    return lido;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int argumento(int argc, char** argv, const char* nome, int padrao) {
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == nome)
            return QByteArray(argv[i + 1]).toInt();
    return padrao;
}

}  // namespace

int main(int argc, char** argv) {
    if (bench::answeredHelp(argc, argv,
                            "usage: quaro-bench-documents [--size MB] [--repeat N]\n"
                            "  Times storing and reading a large document file against the raw library.\n"))
        return 0;
    QCoreApplication app(argc, argv);
    const qint64 tamanho = qint64(argumento(argc, argv, "--size", 100)) * 1024 * 1024;
    const int repeticoes = std::max(1, argumento(argc, argv, "--repeat", 3));

    QTemporaryDir pasta(QDir::temp().filePath(QStringLiteral("quaro-bench-documents-XXXXXX")));
    if (!pasta.isValid())
        qFatal("cannot create a temporary folder");
    const QString arquivo = pasta.filePath(QStringLiteral("grande.pdf"));
    escreveArquivo(arquivo, tamanho);
    QByteArray esperado;
    {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        esperado = sha256(f.readAll());
    }

    std::printf("Storing and reading back a %lld MB document, %d times each way...\n",
                static_cast<long long>(tamanho >> 20), repeticoes);
    {
        auto session = productdb::openProductDatabase(pasta.filePath(QStringLiteral("documentos.db")));
        session->executeNative(QStringLiteral(
            "INSERT INTO \"QUARO_PEC.PROPRIEDADE_RURAL_DOCUMENTOS\" (ID_PROPRIEDADE_RURAL_DOCTOS, "
            "ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO, EXCLUIDO) VALUES (1, 1, 'MATRICULA', 1, 1, "
            "0)"));
        db::Connection conexao(QStringLiteral("Data_Base"));
        conexao.attach(session.get());
        const QByteArray grava =
            session->translation(quaro::registry::arquivoDocumento().join(QLatin1Char('\n')))
                .statements.front()
                .sql;
        const QByteArray le =
            session->translation(quaro::registry::leituraArquivoDocumento().join(QLatin1Char('\n')))
                .statements.front()
                .sql;

        // One round of each side first, not measured: the first reading of the stored file maps
        // the database's pages into the process (SQLite reads the file through a memory map),
        // the system's file cache that whichever side read first would count as its own memory.
        if (sha256(pelosComandos(arquivo)) != esperado ||
            sha256(direto(session->handle(), grava, le, arquivo)) != esperado)
            qFatal("a first round read back other bytes");

        std::vector<double> tModulo, tDireto, pModulo, pDireto;
        for (int i = 0; i < repeticoes; ++i) {
            QByteArray lido;
            Medida m = mede([&] { lido = pelosComandos(arquivo); }, tamanho);
            if (sha256(lido) != esperado)
                qFatal("the module read back other bytes");
            lido.clear();
            tModulo.push_back(m.segundos);
            pModulo.push_back(m.picoRelativo);

            m = mede([&] { lido = direto(session->handle(), grava, le, arquivo); }, tamanho);
            if (sha256(lido) != esperado)
                qFatal("raw SQLite read back other bytes");
            lido.clear();
            tDireto.push_back(m.segundos);
            pDireto.push_back(m.picoRelativo);
        }
        conexao.detach();

        const double modulo = mediana(tModulo), bruto = mediana(tDireto);
        std::printf("document statements: %.3f s   raw SQLite: %.3f s   (medians)\n", modulo, bruto);
        std::printf("time ratio (document statements / raw SQLite): %.2f   (target at most 1.3)\n",
                    modulo / bruto);
        bench::recordTarget("100 MB document stored and read back, layer / raw SQLite", modulo / bruto, 1.3);
        const double pm = *std::max_element(pModulo.begin(), pModulo.end());
        const double pd = *std::max_element(pDireto.begin(), pDireto.end());
        if (pm < 0 || pd < 0)
            std::printf("peak memory: not measurable here (/proc/self/clear_refs is not writable)\n");
        else
            std::printf(
                "peak memory over the file's size: document statements %.2fx, raw SQLite %.2fx   "
                "(target at most 2.5x)\n",
                pm, pd);
        bench::recordTarget("100 MB document, peak memory over the file's size", pm, 2.5);
    }
    // The folder, the database with its journal files and the document go with `pasta`.
    return 0;
}
