<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- One context per window (its class name); "ui" holds the toolkit's own texts. -->
<context>
    <name>ui</name>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Data inválida! Informe a data no formato dd/mm/aaaa.</source>
        <translation>Invalid date! Enter the date as dd/mm/yyyy.</translation>
    </message>
    <message>
        <source>O arquivo "%1" é o banco de dados em uso e não pode ser escolhido.</source>
        <translation>The file "%1" is the database in use and cannot be chosen.</translation>
    </message>
</context>
<context>
    <name>ui::ServiceWaitWindow</name>
    <message>
        <source>Aguarde</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar a espera</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>Cancelando...</source>
        <translation>Cancelling...</translation>
    </message>
</context>
<context>
    <name>ui::GridLinks</name>
    <message>
        <source>O endereço "%1" não foi aberto: só são abertos endereços %2.</source>
        <translation>The address "%1" was not opened: only %2 addresses are opened.</translation>
    </message>
    <message>
        <source>Nenhum programa abriu o endereço "%1".</source>
        <translation>No program opened the address "%1".</translation>
    </message>
</context>
</TS>
