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
    <message>
        <source>Não foi possível conectar ao serviço de monitoramento. Verifique a conexão de rede e tente novamente.</source>
        <translation>No fue posible conectarse al servicio de monitoreo. Verifique la conexión de red e intente nuevamente.</translation>
    </message>
    <message>
        <source>O serviço de monitoramento não respondeu a tempo. Tente novamente em alguns minutos.</source>
        <translation>El servicio de monitoreo no respondió a tiempo. Intente nuevamente en unos minutos.</translation>
    </message>
    <message>
        <source>O certificado do serviço de monitoramento foi recusado e a comunicação foi interrompida. Avise o suporte.</source>
        <translation>El certificado del servicio de monitoreo fue rechazado y la comunicación se interrumpió. Avise al soporte.</translation>
    </message>
    <message>
        <source>O endereço do serviço de monitoramento não foi encontrado. Verifique a conexão de rede e o endereço configurado.</source>
        <translation>No se encontró la dirección del servicio de monitoreo. Verifique la conexión de red y la dirección configurada.</translation>
    </message>
</context>
</TS>
