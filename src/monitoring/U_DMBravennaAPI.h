#pragma once
// The integration data module: the block that writes one row of the product's integration log.
// Each monitoring client owns its own instance for as long as it lives.

#include <QString>
#include <memory>

namespace db {
class Query;
}

namespace quaro {

struct TResultado;

class TDMBravennaAPI {
public:
    explicit TDMBravennaAPI(const QString& databaseName);
    ~TDMBravennaAPI();
    TDMBravennaAPI(const TDMBravennaAPI&) = delete;
    TDMBravennaAPI& operator=(const TDMBravennaAPI&) = delete;

    // Runs QUARO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG at once on the connection; a failure raises.
    void inserirLog(double idIntegracaoRecurso, const QString& identificador, const QString& chave,
                    const TResultado& resultado);

private:
    std::unique_ptr<db::Query> Q_InsereLog;
};

}  // namespace quaro
