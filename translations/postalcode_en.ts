<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The postal code lookup and its address search window. -->
<context>
    <name>TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limit to</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
