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
<context>
    <name>ui::ServiceWaitWindow</name>
    <message>
        <source>Aguarde</source>
        <translation>Espere</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar a espera</source>
        <translation>Cancelar la espera</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>ui::GridLinks</name>
    <message>
        <source>O endereço "%1" não foi aberto: só são abertos endereços %2.</source>
        <translation>La dirección "%1" no se abrió: solo se abren direcciones %2.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o endereço "%1".</source>
        <translation>Ningún programa abrió la dirección "%1".</translation>
    </message>
</context>
</TS>
