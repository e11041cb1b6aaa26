// One workstation saving properties as fast as it can, for the test of several processes on one
// registry file: quaro-concurrent-writer FILE COUNT PREFIX. Each property ("PREFIX n") and its
// distance are saved in one transaction through the record window's statements, with keys from
// the sequences as the windows take them. Exits 1 with the message of the first failure.

#include "base/SharedHelpers.h"
#include "db/Connection.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/sqlite/SqliteSession.h"
#include "productdb/ProductDatabase.h"
#include "registry/DetailStatements.h"
#include "registry/PropertyListStatements.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// The two rows are first posted into the queries' caches and reach the file only in applyUpdates.
// Both keys are drawn before the transaction starts, and the property's key is kept in `id` to tie
// the distance to it.
void salva(db::Connection& conexao, db::Query& lista, db::Query& distancias, const QString& nome) {
    lista.append();
    const double id = quaro::ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL"));
    lista.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
    lista.fieldByName(QStringLiteral("Entidade")).setValue(10);
    lista.fieldByName(QStringLiteral("Nome")).setValue(nome);
    lista.fieldByName(QStringLiteral("Inscrição Produtor")).setValue(QStringLiteral("ISENTO"));
    lista.fieldByName(QStringLiteral("Bairro")).setValue(QStringLiteral("ZONA RURAL"));
    lista.fieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).setValue(1.5);
    lista.post();
    distancias.append();
    distancias.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"))
        .setValue(quaro::ProximoSequencial(QStringLiteral("QUARO_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA")));
    distancias.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
    distancias.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    distancias.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(12);
    distancias.fieldByName(QStringLiteral("DISTANCIA_TERRA")).setValue(3);
    distancias.post();
    // Opened only once both rows are complete, which keeps the transaction short while other
    // processes want the same file. The property is applied before the distance that refers to it.
    db::Transaction transacao(conexao);
    lista.applyUpdates();
    distancias.applyUpdates();
    transacao.commit();
    // The caches are told that their rows are saved only after the commit; before it a failure
    // could still undo the writes.
    lista.commitUpdates();
    distancias.commitUpdates();
}

}  // namespace

// Exits 2 on a wrong number of arguments, so that a bad call can be told from a database failure.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("uso: quaro-concurrent-writer ARQUIVO QUANTIDADE PREFIXO\n", stderr);
        return 2;
    }
    const QString prefixo = QString::fromLocal8Bit(argv[3]);
    try {
        auto sessao = productdb::openProductDatabase(QString::fromLocal8Bit(argv[1]));
        sessao->context().company = 1;
        db::Connection conexao(QStringLiteral("Data_Base"));
        // Comes before the queries and the first ProximoSequencial, none of which is handed a
        // connection. The session stays owned by `sessao`, which is declared first and so outlives
        // the connection.
        conexao.attach(sessao.get());
        db::Query lista;
        lista.setSql(quaro::registry::listagemPropriedades());
        lista.setParam(QStringLiteral("ENTIDADE"), -1);
        // With cached updates post() writes nothing to the file. Both queries are opened once and
        // reused for every property, so each round must leave its cache settled for the next.
        lista.setCachedUpdates(true);
        lista.setUpdateSql(quaro::registry::atualizacaoPropriedades());
        lista.open();
        db::Query distancias;
        distancias.setSql(quaro::registry::distancias());
        distancias.setParam(QStringLiteral("ID_PROPRIEDADE_RURAL"), -1);
        distancias.setCachedUpdates(true);
        distancias.setUpdateSql(quaro::registry::gravacaoDistancias());
        distancias.open();
        const int quantidade = QString::fromLocal8Bit(argv[2]).toInt();
        // Numbers from 1: prefix A with a count of 3 saves "A 1", "A 2" and "A 3".
        for (int i = 1; i <= quantidade; ++i)
            salva(conexao, lista, distancias, prefixo + QStringLiteral(" %1").arg(i));
        conexao.detach();
    } catch (const db::Error& e) {
        // The first failure ends the run; properties saved before it stay, each having had its own
        // commit.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
