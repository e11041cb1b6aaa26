<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<!-- The checks of a property's identifiers and coordinates: their verdicts, the detail window's confirmation and monitoring refusal, the listing of suspicious identifiers. -->
<context>
    <name>Identificadores</name>
    <message>
        <source>%1 não é uma UF; o município %2 é de %3</source>
        <translation>%1 no es un estado; el municipio %2 es de %3</translation>
    </message>
    <message>
        <source>00000000 não é um NIRF</source>
        <translation>00000000 no es un NIRF</translation>
    </message>
    <message>
        <source>CAR de %1, mas o CEP da propriedade é de outra UF</source>
        <translation>CAR de %1, pero el CEP de la propiedad es de otro estado</translation>
    </message>
    <message>
        <source>CAR válido</source>
        <translation>CAR válido</translation>
    </message>
    <message>
        <source>CAR válido (%1)</source>
        <translation>CAR válido (%1)</translation>
    </message>
    <message>
        <source>CIB válido</source>
        <translation>CIB válido</translation>
    </message>
    <message>
        <source>Identificadores Suspeitos</source>
        <translation>Identificadores Sospechosos</translation>
    </message>
    <message>
        <source>NIRF válido</source>
        <translation>NIRF válido</translation>
    </message>
    <message>
        <source>a %1 km da sede de %2</source>
        <translation>a %1 km de la sede de %2</translation>
    </message>
    <message>
        <source>a %1 km da sede de %2; o ponto parece estar em %3</source>
        <translation>a %1 km de la sede de %2; el punto parece estar en %3</translation>
    </message>
    <message>
        <source>a UF %1 não confere com o município %2, que é de %3</source>
        <translation>el estado %1 no coincide con el municipio %2, que es de %3</translation>
    </message>
    <message>
        <source>caractere inválido: %1</source>
        <translation>carácter inválido: %1</translation>
    </message>
    <message>
        <source>deve ter 8 caracteres: 7 e o dígito verificador</source>
        <translation>debe tener 8 caracteres: 7 y el dígito verificador</translation>
    </message>
    <message>
        <source>deveria ter 13 dígitos (regra não confirmada)</source>
        <translation>debería tener 13 dígitos (regla no confirmada)</translation>
    </message>
    <message>
        <source>dígitos verificadores conferem</source>
        <translation>los dígitos verificadores coinciden</translation>
    </message>
    <message>
        <source>dígitos verificadores não conferem, seriam %1 (regra não confirmada)</source>
        <translation>los dígitos verificadores no coinciden, serían %1 (regla no confirmada)</translation>
    </message>
    <message>
        <source>falta a latitude</source>
        <translation>falta la latitud</translation>
    </message>
    <message>
        <source>falta a longitude</source>
        <translation>falta la longitud</translation>
    </message>
    <message>
        <source>faltam os hífens; seria %1</source>
        <translation>faltan los guiones; sería %1</translation>
    </message>
    <message>
        <source>fora do Brasil</source>
        <translation>fuera de Brasil</translation>
    </message>
    <message>
        <source>formato inválido: UF-município (7 dígitos)-32 caracteres hexadecimais</source>
        <translation>formato inválido: estado-municipio (7 dígitos)-32 caracteres hexadecimales</translation>
    </message>
    <message>
        <source>latitude e longitude parecem trocadas; seriam %1 e %2</source>
        <translation>latitud y longitud parecen invertidas; serían %1 y %2</translation>
    </message>
    <message>
        <source>latitude e longitude sem o sinal de menos; seriam %1 e %2</source>
        <translation>latitud y longitud sin el signo menos; serían %1 y %2</translation>
    </message>
    <message>
        <source>latitude e longitude trocadas e sem o sinal de menos; seriam %1 e %2</source>
        <translation>latitud y longitud invertidas y sin el signo menos; serían %1 y %2</translation>
    </message>
    <message>
        <source>latitude ilegível: use graus decimais ou 09°32'01.12&quot; S</source>
        <translation>latitud ilegible: use grados decimales o 09°32'01.12&quot; S</translation>
    </message>
    <message>
        <source>latitude sem o sinal de menos; seria %1</source>
        <translation>latitud sin el signo menos; sería %1</translation>
    </message>
    <message>
        <source>longitude ilegível: use graus decimais ou 62°26'14.8&quot; O</source>
        <translation>longitud ilegible: use grados decimales o 62°26'14.8&quot; O</translation>
    </message>
    <message>
        <source>longitude sem o sinal de menos; seria %1</source>
        <translation>longitud sin el signo menos; sería %1</translation>
    </message>
    <message>
        <source>no Brasil</source>
        <translation>en Brasil</translation>
    </message>
    <message>
        <source>o código do município %1 não confere com o dígito verificador (terminaria em %2)</source>
        <translation>el código del municipio %1 no coincide con el dígito verificador (terminaría en %2)</translation>
    </message>
    <message>
        <source>o dígito verificador seria %1</source>
        <translation>el dígito verificador sería %1</translation>
    </message>
    <message>
        <source>o município %1 não existe na tabela do IBGE</source>
        <translation>el municipio %1 no existe en la tabla del IBGE</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Propiedad Rural</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Problema</source>
        <translation>Problema</translation>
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
        <translation>Coordenadas</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRural</name>
    <message>
        <source>Identificadores S&amp;uspeitos</source>
        <translation>Identificadores Sospec&amp;hosos</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalhe</name>
    <message>
        <source>Identificadores com problema:</source>
        <translation>Identificadores con problemas:</translation>
    </message>
    <message>
        <source>Gravar assim mesmo?</source>
        <translation>¿Grabar de todos modos?</translation>
    </message>
    <message>
        <source>O CAR da propriedade não foi informado.</source>
        <translation>No se informó el CAR de la propiedad.</translation>
    </message>
    <message>
        <source>O CAR da propriedade é inválido: %1</source>
        <translation>El CAR de la propiedad es inválido: %1</translation>
    </message>
    <message>
        <source>Monitoramento não solicitado.</source>
        <translation>Monitoreo no solicitado.</translation>
    </message>
</context>
</TS>
