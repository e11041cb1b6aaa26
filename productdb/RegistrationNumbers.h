#pragma once
// Check digits of the Brazilian registration numbers the product database stores: CNPJ (numeric
// and the alphanumeric format issued since July 2026), CPF and the state tax registration (IE) of
// every state. Used by the stored routines (quaro_mat.cnpj and the formatting functions) and by
// the demo data generator, which must only write numbers that pass these rules.

#include <QString>

namespace productdb::numbers {

// Upper-cases and drops '.', '/', '-' and blanks.
QString stripSeparators(const QString& number);

// CNPJ: 12 characters [0-9A-Z] and 2 check digits; masked input is accepted, lower case is not
// (the registry defines upper-case letters only). Fourteen equal characters are refused.
bool isValidCnpj(const QString& number);
// The two check digits of a 12-character base ([0-9A-Z]); empty when the base is malformed.
QString cnpjCheckDigits(const QString& base12);
// "AA.AAA.AAA/AAAA-DD" for 14 characters (a shorter all-digit number is left-padded with
// zeros, as numbers stored without their leading zeros come back); anything else unchanged.
QString formatCnpj(const QString& number);

// CPF: 11 digits; masked input accepted; eleven equal digits refused.
bool isValidCpf(const QString& number);
QString cpfCheckDigits(const QString& base9);
// "999.999.999-99" for up to 11 digits (left-padded); anything else unchanged.
QString formatCpf(const QString& number);

// State tax registration (inscrição estadual) of a state, by the check-digit rules of each state.
// Accepts the usual separators ('.', '-', '/', blanks); the rural producer form of São Paulo
// keeps its leading 'P'. "ISENTO" is not a number and is not accepted here.
bool isValidStateRegistration(const QString& uf, const QString& number);
// Completes a base (every digit but the check digits, in the state's length) with its check
// digits. For SP a base starting with 'P' is the rural producer form (P + 8 digits; the check
// digit is inserted after them and 3 more digits follow). Empty when the state or base is unknown.
QString completeStateRegistration(const QString& uf, const QString& base);

}  // namespace productdb::numbers
