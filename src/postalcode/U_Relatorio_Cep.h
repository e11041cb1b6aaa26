#pragma once
// The printed listing of the postal code registry: the listing frame (logo, title, issue date and
// page) titled "Cep", a column header with "Cep" and "Cidade" between two rules, and one line per
// row of the list's query, in the list's order. A4 portrait, 10 mm margins.

#include "forms/U_Relatorio_Default.h"

namespace db {
class Query;
}

namespace quaro {

class TF_Relatorio_Cep : public TF_Relatorio_Default {
    Q_OBJECT
public:
    TF_Relatorio_Cep(QObject* owner, db::Query* Q_Cep);
};

}  // namespace quaro
