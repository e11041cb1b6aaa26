#pragma once
// The statements of the rural property report window: the report query over a range of producers
// and the producer search of its two code fields.

#include <QString>
#include <QStringList>

namespace quaro::registry {

// q_PropriedadeRural: every property of the producers whose codes lie between the parameters
// PECUARISTA_INICIAL and PECUARISTA_FINAL (0: no bound), by producer name and property name, with
// the decoded flags and kinds, the two distances and their sum ("Distancia KM").
QStringList relatorioPropriedades();

// Every producer's code and name, and the row "< Todos >" with code 0.
QString pesquisaPecuaristasRelatorio();

}  // namespace quaro::registry
