#pragma once
// The statements of the rural property detail window: postal code lookups of the local tables,
// the distances of a property with their write-back, and the lists of its documents and
// monitoring requests.

#include "db/UpdateSql.h"

#include <QStringList>

namespace quaro::registry {

QStringList cidadeDoCep();       // Q_Cidade: city of a postal code (joined by ID_CIDADE), parameter CEP
QStringList validadeCep();       // postal code validity (joined by the city's CODIGO), parameter CEP
QString pesquisaCeps();          // the postal code search of the local tables
QStringList consultaCepLocal();  // the local check on closing, parameter CEP

QStringList distancias();  // parameter ID_PROPRIEDADE_RURAL
db::UpdateSql gravacaoDistancias();
QString pesquisaEmpresas();  // the company search of the distance grid

QStringList documentos();  // parameter ID_PROPRIEDADE_RURAL
db::UpdateSql gravacaoDocumentos();
QStringList monitoramentos();  // parameter id_propriedade_rural (twice)
db::UpdateSql gravacaoMonitoramentos();
QStringList parametroCompra();  // parameter CODIGO_EMPRESA

}  // namespace quaro::registry
