#pragma once
// The monitoring service's resources as a site configures them in QUARO_MAT.INTEGRACAO_RECURSO:
// name, the API row that serves it (the file uploads go to the second API, "SMGEO ARQUIVOS"), and
// the path under the API's base URL. The demo data and the tests' service stand-in write the same rows.

#include <QString>
#include <array>

namespace productdb {

inline constexpr std::array<const char*, 20> kMonitoringResources = {"autenticacao",
                                                                     "pecuarista",
                                                                     "propriedade",
                                                                     "vinculos",
                                                                     "solicitacao",
                                                                     "solicitacao_consulta",
                                                                     "monitoramento",
                                                                     "pecuarista_novo",
                                                                     "pecuarista_editar",
                                                                     "propriedade_nova",
                                                                     "propriedade_editar",
                                                                     "vinculo_novo",
                                                                     "vinculo_editar",
                                                                     "nfe_nova",
                                                                     "nfe_editar",
                                                                     "gta_nova",
                                                                     "pecuarista_files_novo",
                                                                     "pecuarista_files_editar",
                                                                     "propriedade_files_novo",
                                                                     "propriedade_files_editar"};

// The API row (1 or 2) that serves a resource.
inline int monitoringResourceApi(const char* resource) {
    return QString::fromUtf8(resource).contains(QStringLiteral("files")) ? 2 : 1;
}

inline QString monitoringResourcePath(const char* resource) {
    return QStringLiteral("/api/") + QString::fromUtf8(resource);
}

}  // namespace productdb
