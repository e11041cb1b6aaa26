<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The priority monitoring request window. -->
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Monitoring Request Priority</translation>
    </message>
    <message>
        <source>&amp;Solicitar</source>
        <translation>&amp;Request</translation>
    </message>
    <message>
        <source>Solicitar</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural property</translation>
    </message>
    <message>
        <source>Prioridade da Consulta</source>
        <translation>Request Priority</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Aguardando o serviço de monitoramento NicePlanet.</source>
        <translation>Waiting for the NicePlanet monitoring service.</translation>
    </message>
    <message>
        <source>Enviando a solicitação de monitoramento ao serviço NicePlanet.</source>
        <translation>Sending the monitoring request to the NicePlanet service.</translation>
    </message>
    <message>
        <source>Consultando a solicitação de monitoramento no serviço NicePlanet.</source>
        <translation>Consulting the monitoring request at the NicePlanet service.</translation>
    </message>
    <message>
        <source>Procurando no serviço NicePlanet a solicitação de monitoramento sem resposta.</source>
        <translation>Looking up the unanswered monitoring request at the NicePlanet service.</translation>
    </message>
</context>
</TS>
