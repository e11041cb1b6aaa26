<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<!-- One context per window (its class name); "ui" holds the toolkit's own texts. -->
<context>
    <name>ui</name>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Data inválida! Informe a data no formato dd/mm/aaaa.</source>
        <translation>¡Fecha inválida! Informe la fecha en el formato dd/mm/aaaa.</translation>
    </message>
    <message>
        <source>O arquivo "%1" é o banco de dados em uso e não pode ser escolhido.</source>
        <translation>El archivo "%1" es la base de datos en uso y no se puede elegir.</translation>
    </message>
</context>
</TS>
