#pragma once
// The envelopes of the postal code service: the request of an RPC/encoded call, and the reading of
// a CepStructArray answer. Reading refuses what a hostile or broken server could send: a document
// type declaration (and with it every entity declaration), entity references, nesting deeper than
// a CepStructArray needs, and anything that is not the expected response.

#include "WS_CEP.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace quaro::soapcep {

struct ArgumentoSoap {
    QString nome;
    QString tipo;  // "xsd:string" or "xsd:int"
    QString valor;
};

QByteArray envelopeChamada(const QString& operacao, const std::vector<ArgumentoSoap>& argumentos);

// The array returned by `operacao` ("<operacao>Response"). Throws db::Error for a SOAP fault
// (with the service's fault text) and for every answer it refuses.
CepStructArray leRespostaCep(const QByteArray& corpo, const QString& operacao);

}  // namespace quaro::soapcep
