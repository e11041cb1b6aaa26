#pragma once
// The stand-in's side of the IKVRCep wire contract: SOAP 1.1, RPC style with SOAP encoding, the
// operations in the namespace "urn:U_KVR-IKVRCep", CepStruct and CepStructArray in
// "urn:ActionWebService".

#include "PostalCodeData.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace services {

inline constexpr const char* kCepServicePath = "/WS/ConsultaCepWS.dll/soap/IKVRCep";
inline constexpr const char* kCepNamespace = "urn:U_KVR-IKVRCep";
inline constexpr const char* kCepTypesNamespace = "urn:ActionWebService";

// An operation call as read from a request envelope: its name and its arguments by name.
struct SoapCall {
    QString operation;
    std::map<QString, QString> arguments;
    QString argument(const char* name) const {
        const auto it = arguments.find(QString::fromLatin1(name));
        return it == arguments.end() ? QString() : it->second;
    }
};

// Reads a request envelope. Nothing when it is not one (no Body, no operation element, a DTD).
std::optional<SoapCall> parseSoapCall(const QByteArray& body);

// The response envelope of `operation` ("ConsultaCep" → "ConsultaCepResponse") returning the
// entries as a CepStructArray.
QByteArray soapArrayResponse(const QString& operation, const std::vector<CepEntry>& entries);

// A SOAP 1.1 fault ("SOAP-ENV:Client" or "SOAP-ENV:Server").
QByteArray soapFault(const QString& faultCode, const QString& faultString);

// Hostile answers of the kinds a client must refuse: an otherwise valid ConsultaCep response whose
// document type declares nested entities that expand a thousandfold per level, or an external
// entity naming a local file.
QByteArray entityExpansionResponse();
QByteArray externalEntityResponse();

}  // namespace services
