<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The report engine's preview, progress and listing frame. -->
<context>
    <name>report::Listing</name>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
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
        <translation>Generating the pages...</translation>
    </message>
    <message>
        <source>Nenhuma página</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Página %1 de %2 (gerando as páginas...)</source>
        <translation>Page %1 of %2 (generating the pages...)</translation>
    </message>
</context>
<context>
    <name>report::ProgressIndicator</name>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Gerando o relatório: %1 página(s)</source>
        <translation>Generating the report: %1 page(s)</translation>
    </message>
</context>
<context>
    <name>report::Report</name>
    <message>
        <source>Nenhuma página do relatório está no intervalo escolhido.</source>
        <translation>No page of the report is in the chosen range.</translation>
    </message>
</context>
</TS>
