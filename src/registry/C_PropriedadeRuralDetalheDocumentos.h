#pragma once
// The layout of the document window of a rural property: the record template's tool bar and,
// below it, the panel of C_PropriedadeRuralDetalheDocumentos.ui (code, description, number, type,
// subtype, expiry date and file). Behaviour lives in TF_PropriedadeRuralDetalheDocumentos.

#include "forms/C_DetailGrid5.h"
#include "ui_C_PropriedadeRuralDetalheDocumentos.h"

namespace quaro {

class TCF_PropriedadeRuralDetalheDocumentos : public TF_DetailGrid5,
                                              public Ui::TCF_PropriedadeRuralDetalheDocumentos {
    Q_OBJECT
public:
    explicit TCF_PropriedadeRuralDetalheDocumentos(QWidget* owner = nullptr);
};

}  // namespace quaro
