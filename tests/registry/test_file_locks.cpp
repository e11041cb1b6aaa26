// The embedded database file keeps this process's locks whatever the clerk does: a file chooser
// browsing the database's own folder reads none of its files, so other processes and this one go
// on seeing each other's writes. Should the locks still be lost (something of the process opened
// and closed the file), the session refuses to write, and no other process can take itself for
// the last one and delete the write-ahead log under it.

#include "RegistryFixture.h"
#include "db/DatabaseFiles.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "registry/DocumentFile.h"
#include "registry/U_PropriedadeRural.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_PropriedadeRuralDetalheDocumentos.h"
#include "ui/DBEdit.h"
#include "ui/SpeedButton.h"
#include "ui/ToolButton.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

using namespace quaro;

namespace registry_test {
namespace {

// SQLite's read lock on a database file in WAL mode, and on its index's "dead man switch" byte.
const QString kBloqueioDoBanco = QStringLiteral("1073741826-1073742335");
const QString kBloqueioDoIndice = QStringLiteral("128-128");

// The record locks this process holds on a file, as the system lists them ("start-end").
QStringList bloqueiosDoProcesso(const QString& caminho) {
    struct stat st {};
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    const QString inode = QLatin1Char(':') + QString::number(qulonglong(st.st_ino));
    const QString pid = QString::number(::getpid());
    QStringList faixas;
    // "1: POSIX  ADVISORY  READ 4242 08:02:1234 1073741826 1073742335"
    for (const QByteArray& linha : locks.readAll().split('\n')) {
        const QStringList campos = QString::fromLatin1(linha).simplified().split(QLatin1Char(' '));
        if (campos.size() >= 8 && campos[1] == QStringLiteral("POSIX") && campos[4] == pid &&
            campos[5].endsWith(inode))
            faixas << campos[6] + QLatin1Char('-') + campos[7];
    }
    return faixas;
}

struct PastaDoBanco {
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath(QStringLiteral("registro.db")); }
};

class FileLockTest : protected PastaDoBanco, public RegistryTest {
protected:
    FileLockTest() : RegistryTest(arquivo()) {}

    void bloqueiosPresentes(const char* quando) {
        EXPECT_TRUE(bloqueiosDoProcesso(arquivo()).contains(kBloqueioDoBanco)) << quando;
        EXPECT_TRUE(bloqueiosDoProcesso(arquivo() + QStringLiteral("-shm")).contains(kBloqueioDoIndice))
            << quando;
    }

    // Another workstation: a process of its own saving one property.
    void outraEstacaoGrava(const QString& nome) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(QUARO_CONCURRENT_WRITER), {arquivo(), QStringLiteral("1"), nome});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }

    // What another process reads with the support tool.
    QString outraEstacaoLe(const QString& sql) {
        QProcess p;
        p.start(QStringLiteral(QUARO_SQL), {QStringLiteral("--db"), arquivo(), sql});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    int conta(const QString& sql) { return database.scalar(sql).toInt(); }
};

// Runs the real file dialog the moment it is shown: the clerk types the database's folder into
// the name box and presses Enter; once the folder is listed (names, types, icons) the dialog is
// cancelled.
void percorreAPastaNoDialogo(const QString& pasta, bool& listada) {
    auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialogo == nullptr) {
        QTimer::singleShot(20, [pasta, &listada] { percorreAPastaNoDialogo(pasta, listada); });
        return;
    }
    auto* modelo = dialogo->findChild<QFileSystemModel*>();
    auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (modelo != nullptr && nome != nullptr) {
        QObject::connect(modelo, &QFileSystemModel::directoryLoaded, dialogo,
                         [&listada, pasta](const QString& p) {
                             if (QDir(p) == QDir(pasta))
                                 listada = true;
                         });
        nome->setFocus();
        QTest::keyClicks(nome, pasta + QLatin1Char('/'));
        QTest::keyClick(nome, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&listada] { return listada; }, 10000)) << "the folder was listed";
        // Types and icons of the listed files arrive after the listing itself.
        QTest::qWait(500);
    }
    dialogo->reject();
}

TEST_F(FileLockTest, BrowsingTheDatabaseFolderInTheDocumentChooserKeepsTheLocksAndWritesStayVisibleBothWays) {
    bloqueiosPresentes("before");
    bool listada = false;
    naPaginaDaPropriedadeA(
        &TF_PropriedadeRuralDetalhe::tabDocumentos, &TF_PropriedadeRuralDetalhe::Q_Documentos,
        [&](TF_PropriedadeRuralDetalhe& d, db::Query&) {
            desk.queueModal([&](QDialog&) {
                TF_PropriedadeRuralDetalheDocumentos& w = *d.F_PropriedadeRuralDetalheDocumentos;
                QApplication::setActiveWindow(&w);
                // "..." with the desktop's own file dialog.
                ui::setDesktop(nullptr);
                QTimer::singleShot(0, [&] { percorreAPastaNoDialogo(pasta.path(), listada); });
                w.btnArquivo->click();
                ui::setDesktop(&desk);
                w.edtDescricao->setFocus();
                QTest::keyClicks(w.edtDescricao, QStringLiteral("ESCRITURA VISTA PELA OUTRA"));
                w.B_Grava->click();
                return int(QDialog::Accepted);
            });
            d.btnInserirDocumento->click();
        });
    EXPECT_TRUE(listada) << "the dialog listed the database's folder";
    bloqueiosPresentes("after the dialog");

    // Another workstation's save reaches this session, and this session's save reaches others.
    outraEstacaoGrava(QStringLiteral("OUTRA ESTACAO"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where descricao = "
                                   "'OUTRA ESTACAO 1'")),
              1);
    EXPECT_TRUE(outraEstacaoLe(QStringLiteral("select descricao from quaro_pec.propriedade_rural_documentos "
                                              "where descricao like 'ESCRITURA%'"))
                    .contains(QStringLiteral("ESCRITURA VISTA PELA OUTRA")));
    database.exec(
        QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'GRAVADA DEPOIS' "
                       "where id_propriedade_rural = 500"));
    EXPECT_TRUE(outraEstacaoLe(QStringLiteral("select descricao from quaro_pec.propriedade_rural "
                                              "where id_propriedade_rural = 500"))
                    .contains(QStringLiteral("GRAVADA DEPOIS")));
    bloqueiosPresentes("after both writes");
}

TEST_F(FileLockTest, TheDatabaseFilesAreKnownAndNeverReadAsADocument) {
    for (const QString& arquivoDoBanco :
         {arquivo(), arquivo() + QStringLiteral("-wal"), arquivo() + QStringLiteral("-shm")}) {
        EXPECT_TRUE(db::isOpenDatabaseFile(arquivoDoBanco)) << arquivoDoBanco.toStdString();
        QString motivo;
        EXPECT_FALSE(registry::readDocumentFile(arquivoDoBanco, 1 << 30, motivo));
        EXPECT_EQ(motivo, QStringLiteral("é o arquivo do banco de dados em uso"));
    }
    // Under another name too.
    const QString link = pasta.filePath(QStringLiteral("atalho.pdf"));
    ASSERT_TRUE(QFile::link(arquivo(), link));
    EXPECT_TRUE(db::isOpenDatabaseFile(link));
    bloqueiosPresentes("after the attempts");
    EXPECT_FALSE(db::isOpenDatabaseFile(pasta.filePath(QStringLiteral("outro.db"))));
}

// Something of the process opened and closed the database file: the system dropped the locks.
TEST_F(FileLockTest, ASessionThatLostItsLocksRefusesToWriteAndTheLogSurvivesOtherProcesses) {
    {
        QFile descuidado(arquivo());
        ASSERT_TRUE(descuidado.open(QIODevice::ReadOnly));
    }
    EXPECT_FALSE(bloqueiosDoProcesso(arquivo()).contains(kBloqueioDoBanco)) << "the system dropped them";

    // Another process opens and closes the file: it must not find itself alone and delete the log.
    EXPECT_TRUE(outraEstacaoLe(QStringLiteral("select count(*) from quaro_pec.propriedade_rural"))
                    .contains(QLatin1Char('1')));
    EXPECT_TRUE(QFile::exists(arquivo() + QStringLiteral("-wal")));

    const struct {
        const char* nome;
        std::function<void()> grava;
    } escritas[] = {
        {"a statement on its own",
         [&] {
             database.exec(
                 QStringLiteral("update quaro_pec.propriedade_rural set descricao = 'PERDIDA' "
                                "where id_propriedade_rural = 500"));
         }},
        {"a transaction",
         [&] {
             database.session().beginTransaction();
             database.session().rollback();
         }},
    };
    for (const auto& e : escritas) {
        try {
            e.grava();
            ADD_FAILURE() << e.nome << " was written";
        } catch (const db::Error& erro) {
            EXPECT_TRUE(erro.message().startsWith(
                QStringLiteral("Esta sessão perdeu o bloqueio do arquivo do banco de dados")))
                << erro.message().toStdString();
        }
    }
    EXPECT_FALSE(outraEstacaoLe(QStringLiteral("select descricao from quaro_pec.propriedade_rural "
                                               "where id_propriedade_rural = 500"))
                     .contains(QStringLiteral("PERDIDA")));
    // Reading goes on.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from quaro_pec.propriedade_rural where "
                                   "id_propriedade_rural = 500")),
              1);
}

}  // namespace
}  // namespace registry_test
