#pragma once
// The listing of the registry's suspicious identifiers, printed from the rural property browse
// window: every property of every producer whose CAR, NIRF/CIB or coordinates fail a check, one
// line per finding with the reason, in the order of the property list (producer, then property).
// What a registry clean-up starts from. The rows are checked as they are read, so the preview
// shows its first page while the rest of the registry has not been read yet.

#include "IdentifierVerdicts.h"
#include "db/Query.h"
#include "report/DataSource.h"

#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace quaro {
class TF_Listagem5;
}

namespace quaro::registry {

// The properties with their checked fields, every producer (statement of the browse window's
// program).
QStringList propriedadesParaConferencia();

// The findings of the registry, one row per field that fails a check: fields ID_PROPRIEDADE_RURAL,
// PECUARISTA, NOME, UF, CAMPO ("CAR", "NIRF/CIB", "Coordenadas"), VALOR (as typed) and PROBLEMA.
class IdentificadoresSuspeitos final : public report::DataSource {
public:
    IdentificadoresSuspeitos();
    ~IdentificadoresSuspeitos() override;

    bool first() override;
    bool next() override;
    QVariant value(const QString& fieldName) const override;
    QString displayText(const QString& fieldName) const override;
    bool isNumeric(const QString& fieldName) const override;

    // Properties read so far (the checks run on each as it is read).
    int propriedadesLidas() const { return lidas_; }

private:
    struct Achado {
        QString campo;
        QString valor;
        QString problema;
    };
    // From the query's current row on, the first property with findings; false at the end.
    bool procura();

    mutable db::Query query_;  // value() reads the current row's fields
    std::shared_ptr<const identifiers::MunicipalityTable> municipios_;
    std::vector<Achado> achados_;  // the findings of the current property
    size_t atual_ = 0;
    int lidas_ = 0;
};

// The listing itself on the generation-5 listing frame, titled and with its columns.
std::unique_ptr<TF_Listagem5> criaListagemIdentificadoresSuspeitos(IdentificadoresSuspeitos& linhas);

// Builds the listing, previews it (the engine's preview, modal) and frees it.
void ImprimeIdentificadoresSuspeitos(QWidget* dono);

}  // namespace quaro::registry
