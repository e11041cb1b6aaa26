/*
 * Serves the rows of an address search to a table view. Each search hands over a complete new set
 * of rows, which is cut to the field sizes and swapped in under a model reset; single rows are
 * never changed. One constant table supplies field names, column titles and sizes, and titles are
 * translated whenever the view asks for them.
 */
#include "U_CEP_Resultados.h"

#include "ui/LanguageDispatcher.h"

namespace quaro {
namespace {

struct Campo {
    const char* nome;
    const char* titulo;
    int tamanho;
};

// Indexed by the Coluna values, so the entries must stay in the order of that enum.
constexpr Campo kCampos[ResultadosCep::Colunas] = {
    {"Cep", QT_TRANSLATE_NOOP("TF_CEP", "CEP"), 20},
    {"Endereco", QT_TRANSLATE_NOOP("TF_CEP", "Endereco"), 100},
    {"Bairro", QT_TRANSLATE_NOOP("TF_CEP", "Bairro"), 100},
    {"Municipio", QT_TRANSLATE_NOOP("TF_CEP", "Municipio"), 100},
    {"Uf", QT_TRANSLATE_NOOP("TF_CEP", "UF"), 20},
};

}  // namespace

// The context pointer is stored, not the text, so it must outlive the model; a string literal
// does.
ResultadosCep::ResultadosCep(const char* contexto, QObject* parent)
    : QAbstractTableModel(parent), contexto_(contexto) {
    // Titles are translated on request in headerData, so a language change only has to make the
    // views ask again.
    connect(&ui::languageDispatcher(), &ui::LanguageDispatcher::languageChanged, this,
            [this] { Q_EMIT headerDataChanged(Qt::Horizontal, 0, Colunas - 1); });
}

// Works on its own copy of the rows and cuts it before the reset begins, so the views see only
// finished values. The reset also drops a view's current index.
void ResultadosCep::recria(std::vector<LinhaCep> linhas) {
    for (LinhaCep& l : linhas) {
        l.Cep.truncate(kCampos[Cep].tamanho);
        l.Endereco.truncate(kCampos[Endereco].tamanho);
        l.Bairro.truncate(kCampos[Bairro].tamanho);
        l.Municipio.truncate(kCampos[Municipio].tamanho);
        l.Uf.truncate(kCampos[Uf].tamanho);
    }
    beginResetModel();
    linhas_ = std::move(linhas);
    endResetModel();
}

QString ResultadosCep::nomeCampo(int coluna) {
    return coluna >= 0 && coluna < Colunas ? QString::fromLatin1(kCampos[coluna].nome) : QString();
}

int ResultadosCep::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(linhas_.size());
}

int ResultadosCep::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Colunas;
}

QVariant ResultadosCep::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(linhas_.size()) || role != Qt::DisplayRole)
        return {};
    const LinhaCep& l = linhas_[size_t(index.row())];
    switch (index.column()) {
        case Cep:
            return l.Cep;
        case Endereco:
            return l.Endereco;
        case Bairro:
            return l.Bairro;
        case Municipio:
            return l.Municipio;
        case Uf:
            return l.Uf;
        default:
            return {};
    }
}

QVariant ResultadosCep::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles fall to the base class, which numbers the rows from 1.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < Colunas)
        return ui::tr(contexto_, kCampos[section].titulo);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace quaro
