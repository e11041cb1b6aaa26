#pragma once
// The statement of the priority request window: the rural properties of the key list 26 of
// QUARO.CLAUSULA_IN, the list other windows fill with the properties a request may be for.

#include <QStringList>

namespace quaro::monitoring {

QStringList propriedadesDaSolicitacao();  // Q_Propriedade, no parameters

}  // namespace quaro::monitoring
