#pragma once
// The statements of the rural property list: the listing every rural property window works on
// and the three statements that write a property row back.

#include "db/UpdateSql.h"

#include <QStringList>

namespace quaro::registry {

// Columns of QUARO_PEC.PROPRIEDADE_RURAL that the list carries under their own names, from
// HABILITADO_UE to NUMERO_MATRICULA, in the table's insert order.
const QStringList& colunasPropriedadeRestantes();

// The property list of one producer (parameter ENTIDADE; 0 lists every producer, null none),
// wrapped as a sub-select so sorting and filtering can append their own lines.
QStringList listagemPropriedades();

// Insert, update and delete of a property row, valued by the list's field names.
db::UpdateSql atualizacaoPropriedades();

}  // namespace quaro::registry
