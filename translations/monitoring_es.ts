<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<!-- The priority monitoring request window. -->
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Prioridad de la solicitud de monitoreo</translation>
    </message>
    <message>
        <source>&amp;Solicitar</source>
        <translation>&amp;Solicitar</translation>
    </message>
    <message>
        <source>Solicitar</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Urgente</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <source>Propriedade Rural</source>
        <translation>Establecimiento rural</translation>
    </message>
    <message>
        <source>Prioridade da Consulta</source>
        <translation>Prioridad de la consulta</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>tNicePlanetAPI</name>
    <message>
        <source>Aguardando o serviço de monitoramento NicePlanet.</source>
        <translation>Esperando el servicio de monitoreo NicePlanet.</translation>
    </message>
    <message>
        <source>Enviando a solicitação de monitoramento ao serviço NicePlanet.</source>
        <translation>Enviando la solicitud de monitoreo al servicio NicePlanet.</translation>
    </message>
    <message>
        <source>Consultando a solicitação de monitoramento no serviço NicePlanet.</source>
        <translation>Consultando la solicitud de monitoreo en el servicio NicePlanet.</translation>
    </message>
    <message>
        <source>Procurando no serviço NicePlanet a solicitação de monitoramento sem resposta.</source>
        <translation>Buscando en el servicio NicePlanet la solicitud de monitoreo sin respuesta.</translation>
    </message>
</context>
</TS>
