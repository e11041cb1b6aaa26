#pragma once
// The document window of a rural property: one document of the detail window's list (description,
// number, type and subtype of the monitoring service's catalogue, expiry date and its PDF file)
// created or altered in place on the record template. A document already sent to the monitoring
// service is shown read-only. Choosing a file writes the document row and the file at once; the
// stored file can be opened with the desktop's viewer. The detail window creates the window once,
// without owner, and releases it with itself.

#include "C_PropriedadeRuralDetalheDocumentos.h"
#include "DocumentFile.h"

namespace db {
class Query;
}

namespace quaro {

class TF_PropriedadeRuralDetalheDocumentos : public TCF_PropriedadeRuralDetalheDocumentos {
    Q_OBJECT
public:
    // `documentos` is the detail window's list of documents: every data control edits its
    // current row.
    explicit TF_PropriedadeRuralDetalheDocumentos(db::Query& documentos);
    ~TF_PropriedadeRuralDetalheDocumentos() override;

    void FormShow() override;
    // A new document left as it was shown (its key and defaults only) is dropped without the
    // template's question: there is nothing of the clerk's to keep.
    void FormClose(TCloseAction& Action) override;
    void cmbTipoEnter();
    void cmbTipoExit();
    void cmbTipoPropertiesCloseUp();
    void btnArquivoClick();
    // Writes a document's stored file to the user's private folder and opens it with the
    // desktop's viewer (the detail window's tab uses it as well).
    void abreArquivo(double idDocumento);

    db::Query* Q_Tipo = nullptr;
    db::Query* Q_SubTipo = nullptr;
    double oldTipo = 0;  // the type before the user's last change of the type list

protected:
    bool filterEvent(QObject* watched, QEvent* event) override;

private:
    // A changed type lists its own subtypes and takes the lowest of them (0 when it has none).
    void trocaTipo(bool saindoDaLista);
    void reabreSubTipos();
    void habilitaEdicao(bool habilita);
    double tipo() const;

    // The values of a new document as the showing left them (empty for an existing one).
    QStringList valoresAoMostrar() const;

    db::Query& documentos_;
    QStringList novoAoMostrar_;
    registry::OpenedDocuments abertos_;
};

}  // namespace quaro
