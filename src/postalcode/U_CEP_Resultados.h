#pragma once
// The result list of the postal code search window: an in-memory table recreated by every search,
// with the fields Cep (20), Endereco (100), Bairro (100), Municipio (100) and Uf (20); longer
// values are cut to the field's size. Read only.

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace quaro {

struct LinhaCep {
    QString Cep;
    QString Endereco;
    QString Bairro;
    QString Municipio;
    QString Uf;
};

class ResultadosCep final : public QAbstractTableModel {
public:
    enum Coluna { Cep, Endereco, Bairro, Municipio, Uf, Colunas };

    // Column titles are source texts of `contexto` and follow the module's language.
    ResultadosCep(const char* contexto, QObject* parent);

    void recria(std::vector<LinhaCep> linhas);
    const std::vector<LinhaCep>& linhas() const { return linhas_; }
    static QString nomeCampo(int coluna);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const char* contexto_;
    std::vector<LinhaCep> linhas_;
};

}  // namespace quaro
