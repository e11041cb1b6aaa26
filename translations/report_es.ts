<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<!-- The report engine's preview, progress and listing frame. -->
<context>
    <name>report::Listing</name>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>QUARO - Sistemas Corporativos</source>
        <translation>QUARO - Sistemas Corporativos</translation>
    </message>
</context>
<context>
    <name>report::PreviewViewer</name>
    <message>
        <source>Gerando as páginas...</source>
        <translation>Generando las páginas...</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>Ninguna página</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Página %1 de %2 (gerando as páginas...)</source>
        <translation>Página %1 de %2 (generando las páginas...)</translation>
    </message>
</context>
<context>
    <name>report::ProgressIndicator</name>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Gerando o relatório: %1 página(s)</source>
        <translation>Generando el informe: %1 página(s)</translation>
    </message>
</context>
<context>
    <name>report::Report</name>
    <message>
        <source>Nenhuma página do relatório está no intervalo escolhido.</source>
        <translation>Ninguna página del informe está en el intervalo elegido.</translation>
    </message>
</context>
</TS>
