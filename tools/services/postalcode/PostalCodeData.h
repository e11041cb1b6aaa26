#pragma once
// The postal codes the stand-in answers from: a tab-separated file of codes with street,
// district, city, state and the city's IBGE code, read once, searched in file order.

#include <QString>
#include <vector>

namespace services {

// One code as the service's CepStruct carries it; the code is eight digits without hyphen.
struct CepEntry {
    QString cod_munic;
    QString cep;
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};

// The file the stand-in reads unless told otherwise: the installed table, else the source tree's.
QString defaultPostalCodeDataFile();

// Reads "cep, endereco, bairro, nome_munic, uf, cod_munic" lines; '#' lines and empty lines are
// skipped. Throws std::runtime_error when the file cannot be read or a line is malformed.
std::vector<CepEntry> loadPostalCodeData(const QString& path);

// ConsultaCep: the entries whose code is exactly `cep` (normally one, none when unknown).
std::vector<CepEntry> findByCode(const std::vector<CepEntry>& data, const QString& cep);

// ConsultaEndereco: every filter that is not blank must occur in its member (ignoring letter case);
// the state must match whole. At most `limit` results; a limit of 0 or less means the service's
// own maximum.
std::vector<CepEntry> findByAddress(const std::vector<CepEntry>& data, const QString& endereco,
                                    const QString& bairro, const QString& nomeMunic, const QString& uf,
                                    int limit);

inline constexpr int kMaxAddressResults = 500;

}  // namespace services
