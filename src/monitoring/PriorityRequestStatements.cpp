/*
 * Supplies the property query as separate lines. Each line after the first starts with blanks, so
 * the text stays valid SQL even when the lines are joined without a separator.
 */
#include "PriorityRequestStatements.h"

namespace quaro::monitoring {

QStringList propriedadesDaSolicitacao() {
    return {QStringLiteral("select A.id_propriedade_rural,"),
            QStringLiteral("       A.descricao \"Descrição\","),
            QStringLiteral("       A.cep \"Cep\","),
            QStringLiteral("       A.endereco||' '||A.numero \"Endereço\","),
            QStringLiteral("       A.telefone \"Telefone\""),
            QStringLiteral("  from quaro_pec.propriedade_rural A"),
            QStringLiteral(
                " WHERE a.id_propriedade_rural in (select numero from quaro.clausula_in where chave = 26)")};
}

}  // namespace quaro::monitoring
