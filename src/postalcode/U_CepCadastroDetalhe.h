#pragma once
// The record window of the postal code registry: code, street and city key of the list window's
// current row, the city's name shown beside its key. F3 in the city key, or its button, searches
// the cities; leaving the key shows the name of the city it names (empty when none does). The
// fields come from C_CepCadastroDetalhe.ui; saving, cancelling and deleting are the template's.

#include "forms/C_DetailGrid2.h"
#include "ui_C_CepCadastroDetalhe.h"

namespace quaro {

class TF_CepCadastroDetalhe : public TF_DetailGrid2, public Ui::TF_CepCadastroDetalhe {
    Q_OBJECT
public:
    explicit TF_CepCadastroDetalhe(QWidget* owner = nullptr);

    void FormShow() override;
    void DBEdit3Exit();
    void b_cepClick();

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;
};

}  // namespace quaro
