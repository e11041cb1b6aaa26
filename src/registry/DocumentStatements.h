#pragma once
// The statements of a property's documents: the type and subtype lists of the document window,
// the statement that stores a chosen file, the reading of a stored file, and whether the property
// a document belongs to is stored yet. The list of documents and its write-back statements are
// the detail window's (DetailStatements.h).

#include <QStringList>

namespace quaro::registry {

QStringList tiposDocumento();     // Q_Tipo: the catalogue's types, lowest code first
QStringList subTiposDocumento();  // Q_SubTipo: the subtypes of one type, parameter codigo_tipo
// The file and its name, parameters ARQUIVO (binary), NOME_ARQUIVO, ID_PROPRIEDADE_RURAL_DOCTOS.
QStringList arquivoDocumento();
// A stored file and its name, parameter ID_PROPRIEDADE_RURAL_DOCTOS.
QStringList leituraArquivoDocumento();
// Counts the stored property rows with the key ID_PROPRIEDADE_RURAL (0 or 1).
QStringList propriedadeGravada();

}  // namespace quaro::registry
