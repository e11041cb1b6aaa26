#pragma once
// The statements of the rural property list: the listing every rural property window works on
// and the three statements that write a property row back.

#include "db/UpdateSql.h"

#include <QStringList>

namespace quaro::registry {

// Columns of QUARO_PEC.PROPRIEDADE_RURAL that the list carries under their own names, from
// HABILITADO_UE to NUMERO_MATRICULA, in the table's insert order.
const QStringList& colunasPropriedadeRestantes();

// The 16 installation flags and the four kinds of cattle exploitation (0 on a new property).
QStringList flagsZeradas();

// The property list of one producer (parameter ENTIDADE; 0 lists every producer, null none),
// wrapped as a sub-select so sorting and filtering can append their own lines.
QStringList listagemPropriedades();

// Insert, update and delete of a property row, valued by the list's field names.
db::UpdateSql atualizacaoPropriedades();

// --- the browse window's other statements ------------------------------------------------------

QStringList entidadePorCodigo();  // Q_Entidade, parameter ENTIDADE (the typed code)
QStringList tipoEntidade();       // Q_Tipo_Entidade, parameter CODIGO_TIPO_ENTIDADE
QStringList configuracao();       // Q_ConfigQuaro
QStringList mascarasDocumento();  // the CNPJ and CPF masks of the configuration
QString pesquisaPecuaristas();    // the producer search of the code edit
// The producer-role check of a loaded producer; both keys are numbers written as plain text.
QString relacionamentoPecuarista(double idEntidade, double idTipoEntidade);
QStringList validaCnpj();                // parameter cnpj; column "valido"
QStringList contaInscricaoPecuarista();  // parameters ID_ENTIDADE, INSCRICAO_PRODUTOR

// --- block history ------------------------------------------------------------------------------

QStringList historicoBloqueio();            // parameter id_propriedade_rural, newest DATA first
db::UpdateSql gravacaoHistoricoBloqueio();  // insert only: the history is never edited or deleted
QStringList permissaoBloqueio();
QStringList verificaBloqueio();  // the kind of the row with the latest DATA

// A key written as plain decimal text (no exponent, no decimals for whole numbers).
QString numeroTexto(double valor);

}  // namespace quaro::registry
