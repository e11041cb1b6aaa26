<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The checks of a property's identifiers and coordinates: their verdicts, the detail window's confirmation and monitoring refusal, the listing of suspicious identifiers. -->
<context>
    <name>Identificadores</name>
    <message>
        <source>%1 não é uma UF; o município %2 é de %3</source>
        <translation>%1 is not a state; municipality %2 is in %3</translation>
    </message>
    <message>
        <source>00000000 não é um NIRF</source>
        <translation>00000000 is not a NIRF</translation>
    </message>
    <message>
        <source>CAR de %1, mas o CEP da propriedade é de outra UF</source>
        <translation>CAR of %1, but the property's postal code is in another state</translation>
    </message>
    <message>
        <source>CAR válido</source>
        <translation>valid CAR</translation>
    </message>
    <message>
        <source>CAR válido (%1)</source>
        <translation>valid CAR (%1)</translation>
    </message>
    <message>
        <source>CIB válido</source>
        <translation>valid CIB</translation>
    </message>
    <message>
        <source>Identificadores Suspeitos</source>
        <translation>Suspicious Identifiers</translation>
    </message>
    <message>
        <source>NIRF válido</source>
        <translation>valid NIRF</translation>
    </message>
    <message>
        <source>a %1 km da sede de %2</source>
        <translation>%1 km from the seat of %2</translation>
    </message>
    <message>
        <source>a %1 km da sede de %2; o ponto parece estar em %3</source>
        <translation>%1 km from the seat of %2; the point seems to be in %3</translation>
    </message>
    <message>
        <source>a UF %1 não confere com o município %2, que é de %3</source>
        <translation>state %1 does not match municipality %2, which is in %3</translation>
    </message>
    <message>
        <source>caractere inválido: %1</source>
        <translation>invalid character: %1</translation>
    </message>
    <message>
        <source>deve ter 8 caracteres: 7 e o dígito verificador</source>
        <translation>must have 8 characters: 7 and the check digit</translation>
    </message>
    <message>
        <source>deveria ter 13 dígitos (regra não confirmada)</source>
        <translation>should have 13 digits (unconfirmed rule)</translation>
    </message>
    <message>
        <source>dígitos verificadores conferem</source>
        <translation>check digits match</translation>
    </message>
    <message>
        <source>dígitos verificadores não conferem, seriam %1 (regra não confirmada)</source>
        <translation>check digits do not match, would be %1 (unconfirmed rule)</translation>
    </message>
    <message>
        <source>falta a latitude</source>
        <translation>latitude missing</translation>
    </message>
    <message>
        <source>falta a longitude</source>
        <translation>longitude missing</translation>
    </message>
    <message>
        <source>faltam os hífens; seria %1</source>
        <translation>hyphens missing; would be %1</translation>
    </message>
    <message>
        <source>fora do Brasil</source>
        <translation>outside Brazil</translation>
    </message>
    <message>
        <source>formato inválido: UF-município (7 dígitos)-32 caracteres hexadecimais</source>
        <translation>invalid form: state-municipality (7 digits)-32 hexadecimal characters</translation>
    </message>
    <message>
        <source>latitude e longitude parecem trocadas; seriam %1 e %2</source>
        <translation>latitude and longitude seem swapped; would be %1 and %2</translation>
    </message>
    <message>
        <source>latitude e longitude sem o sinal de menos; seriam %1 e %2</source>
        <translation>latitude and longitude without the minus sign; would be %1 and %2</translation>
    </message>
    <message>
        <source>latitude e longitude trocadas e sem o sinal de menos; seriam %1 e %2</source>
        <translation>latitude and longitude swapped and without the minus sign; would be %1 and %2</translation>
    </message>
    <message>
        <source>latitude ilegível: use graus decimais ou 09°32'01.12&quot; S</source>
        <translation>unreadable latitude: use decimal degrees or 09°32'01.12&quot; S</translation>
    </message>
    <message>
        <source>latitude sem o sinal de menos; seria %1</source>
        <translation>latitude without the minus sign; would be %1</translation>
    </message>
    <message>
        <source>longitude ilegível: use graus decimais ou 62°26'14.8&quot; O</source>
        <translation>unreadable longitude: use decimal degrees or 62°26'14.8&quot; W</translation>
    </message>
    <message>
        <source>longitude sem o sinal de menos; seria %1</source>
        <translation>longitude without the minus sign; would be %1</translation>
    </message>
    <message>
        <source>no Brasil</source>
        <translation>in Brazil</translation>
    </message>
    <message>
        <source>o código do município %1 não confere com o dígito verificador (terminaria em %2)</source>
        <translation>municipality code %1 fails its check digit (would end in %2)</translation>
    </message>
    <message>
        <source>o dígito verificador seria %1</source>
        <translation>the check digit would be %1</translation>
    </message>
    <message>
        <source>o município %1 não existe na tabela do IBGE</source>
        <translation>municipality %1 is not in the IBGE table</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle rancher</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural Property</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <source>NIRF/CIB</source>
        <translation>NIRF/CIB</translation>
    </message>
    <message>
        <source>Coordenadas</source>
        <translation>Coordinates</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRural</name>
    <message>
        <source>Identificadores S&amp;uspeitos</source>
        <translation>S&amp;uspicious Identifiers</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalhe</name>
    <message>
        <source>Identificadores com problema:</source>
        <translation>Identifiers with problems:</translation>
    </message>
    <message>
        <source>Gravar assim mesmo?</source>
        <translation>Save anyway?</translation>
    </message>
    <message>
        <source>O CAR da propriedade não foi informado.</source>
        <translation>The property's CAR was not entered.</translation>
    </message>
    <message>
        <source>O CAR da propriedade é inválido: %1</source>
        <translation>The property's CAR is invalid: %1</translation>
    </message>
    <message>
        <source>Monitoramento não solicitado.</source>
        <translation>Monitoring not requested.</translation>
    </message>
</context>
</TS>
