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
    <message>
        <source>Não foi possível conectar ao serviço de monitoramento. Verifique a conexão de rede e tente novamente.</source>
        <translation>Could not connect to the monitoring service. Check the network connection and try again.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento não respondeu a tempo. Tente novamente em alguns minutos.</source>
        <translation>The monitoring service did not answer in time. Try again in a few minutes.</translation>
    </message>
    <message>
        <source>O certificado do serviço de monitoramento foi recusado e a comunicação foi interrompida. Avise o suporte.</source>
        <translation>The monitoring service's certificate was refused and the connection was stopped. Tell the support team.</translation>
    </message>
    <message>
        <source>O endereço do serviço de monitoramento não foi encontrado. Verifique a conexão de rede e o endereço configurado.</source>
        <translation>The monitoring service's address was not found. Check the network connection and the configured address.</translation>
    </message>
</context>
</TS>
