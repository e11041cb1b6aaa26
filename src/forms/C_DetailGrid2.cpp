/*
 * Sets up generation 2 and makes deletion ask first; the answer replaces the mrNo passed.
 */
#include "C_DetailGrid2.h"

namespace quaro {

TF_DetailGrid2::TF_DetailGrid2(QWidget* owner, const char* context)
    : TF_DetailGrid5(owner, context, Geracao::G2) {}

void TF_DetailGrid2::ExcluiRegistro(db::Query* MTable) {
    TF_DetailGrid5::ExcluiRegistro(MTable, true, mrNo);
}

}  // namespace quaro
