<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<!-- The rural property windows: browse, detail (its form TCF_...), documents and the report window with its layouts. -->
<context>
    <name>TCF_PropriedadeRuralDetalhe</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&amp;Destino dos animais mortos</source>
        <translation>&amp;Destino de los animales muertos</translation>
    </message>
    <message>
        <source>&amp;Histórico Bloqueio</source>
        <translation>&amp;Historial de bloqueo</translation>
    </message>
    <message>
        <source>&amp;Pastagem/ Aguada/ Roçada</source>
        <translation>&amp;Pastura/ Aguada/ Desmalezado</translation>
    </message>
    <message>
        <source>&amp;Tipos da Exploração Pecuária</source>
        <translation>&amp;Tipos de explotación ganadera</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir o arquivo gravado</source>
        <translation>Abrir el archivo grabado</translation>
    </message>
    <message>
        <source>Acesso a Propriedade</source>
        <translation>Acceso al establecimiento</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica el ítem</translation>
    </message>
    <message>
        <source>Alíquota DESCONTO</source>
        <translation>Alícuota DESCUENTO</translation>
    </message>
    <message>
        <source>Avicultura</source>
        <translation>Avicultura</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Brete de Contentação</source>
        <translation>Brete de contención</translation>
    </message>
    <message>
        <source>C&amp;aracterização do Sistema Produtivo</source>
        <translation>C&amp;aracterización del sistema productivo</translation>
    </message>
    <message>
        <source>CAEPF</source>
        <translation>CAEPF</translation>
    </message>
    <message>
        <source>CCIR</source>
        <translation>CCIR</translation>
    </message>
    <message>
        <source>CNPJ Propriedade</source>
        <translation>CNPJ del establecimiento</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Registrar CEP</translation>
    </message>
    <message>
        <source>Cadastro Ambiental Rura(CAR)</source>
        <translation>Registro ambiental rural (CAR)</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Classificação Produtor</source>
        <translation>Clasificación del productor</translation>
    </message>
    <message>
        <source>Coletores de Lixo</source>
        <translation>Recolectores de basura</translation>
    </message>
    <message>
        <source>Conchos para Suplementação</source>
        <translation>Comederos para suplementación</translation>
    </message>
    <message>
        <source>Confinamento</source>
        <translation>Confinamiento</translation>
    </message>
    <message>
        <source>Consulta código do CEP</source>
        <translation>Consulta el código del CEP</translation>
    </message>
    <message>
        <source>Cred. Fundepec</source>
        <translation>Cred. Fundepec</translation>
    </message>
    <message>
        <source>Cremação</source>
        <translation>Incineración</translation>
    </message>
    <message>
        <source>Cria</source>
        <translation>Cría</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Cría</translation>
    </message>
    <message>
        <source>Curral de Apartação</source>
        <translation>Corral de apartado</translation>
    </message>
    <message>
        <source>D&amp;istância</source>
        <translation>D&amp;istancia</translation>
    </message>
    <message>
        <source>Dados &amp;Complementares</source>
        <translation>Datos &amp;complementarios</translation>
    </message>
    <message>
        <source>Dados G&amp;erais</source>
        <translation>Datos g&amp;enerales</translation>
    </message>
    <message>
        <source>Depósito de Dejetos</source>
        <translation>Depósito de estiércol</translation>
    </message>
    <message>
        <source>Depósito para Insumos</source>
        <translation>Depósito de insumos</translation>
    </message>
    <message>
        <source>Destino dos animais mortos</source>
        <translation>Destino de los animales muertos</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Embarcadouro</source>
        <translation>Embarcadero</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Engorda</source>
        <translation>Engorde</translation>
    </message>
    <message>
        <source>Enterramento</source>
        <translation>Entierro</translation>
    </message>
    <message>
        <source>Escritório</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Exclui a Distancia da Propriedade</source>
        <translation>Borra la distancia del establecimiento</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Borrar archivo</translation>
    </message>
    <message>
        <source>Extensivo</source>
        <translation>Extensivo</translation>
    </message>
    <message>
        <source>Farmácia Veterinária</source>
        <translation>Farmacia veterinaria</translation>
    </message>
    <message>
        <source>Fábrica de Ração</source>
        <translation>Fábrica de balanceado</translation>
    </message>
    <message>
        <source>Habilitada para União Européia</source>
        <translation>Habilitada para la Unión Europea</translation>
    </message>
    <message>
        <source>Herbicida</source>
        <translation>Herbicida</translation>
    </message>
    <message>
        <source>Histórico Monitoramento</source>
        <translation>Historial de monitoreo</translation>
    </message>
    <message>
        <source>INCRA</source>
        <translation>INCRA</translation>
    </message>
    <message>
        <source>Inclui a Distancia da Propriedade</source>
        <translation>Incluye la distancia del establecimiento</translation>
    </message>
    <message>
        <source>Incluir arquivo</source>
        <translation>Incluir archivo</translation>
    </message>
    <message>
        <source>Inf&amp;ra-estrutura e Logística da Produção</source>
        <translation>Inf&amp;raestructura y logística de la producción</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción de productor</translation>
    </message>
    <message>
        <source>Instalação para Confinamento</source>
        <translation>Instalación de confinamiento</translation>
    </message>
    <message>
        <source>Intensivo</source>
        <translation>Intensivo</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Leite</source>
        <translation>Leche</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mecânica</source>
        <translation>Mecánica</translation>
    </message>
    <message>
        <source>Município mais Próximo</source>
        <translation>Municipio más próximo</translation>
    </message>
    <message>
        <source>Máquinas e Equipamentos</source>
        <translation>Máquinas y equipos</translation>
    </message>
    <message>
        <source>NIRF</source>
        <translation>NIRF</translation>
    </message>
    <message>
        <source>No. Título Propriedade</source>
        <translation>N.º título del establecimiento</translation>
    </message>
    <message>
        <source>Nr. Matrícula</source>
        <translation>N.º matrícula</translation>
    </message>
    <message>
        <source>Nro.</source>
        <translation>Nro.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Número ADEPARA</source>
        <translation>Número ADEPARA</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Pastagem (Descrever)</source>
        <translation>Pastura (describir)</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Establecimiento rural</translation>
    </message>
    <message>
        <source>Recria</source>
        <translation>Recría</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <source>Semi-intensivo</source>
        <translation>Semiintensivo</translation>
    </message>
    <message>
        <source>Silos</source>
        <translation>Silos</translation>
    </message>
    <message>
        <source>Sim </source>
        <translation>Sí </translation>
    </message>
    <message>
        <source>Siste&amp;mas de Criação e Alimentação</source>
        <translation>Siste&amp;mas de cría y alimentación</translation>
    </message>
    <message>
        <source>Sistemas de Criação e Alimentação</source>
        <translation>Sistemas de cría y alimentación</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar monitoreo</translation>
    </message>
    <message>
        <source>Suinocultura</source>
        <translation>Porcinocultura</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Tipo Estabelecimento</source>
        <translation>Tipo de establecimiento</translation>
    </message>
    <message>
        <source>Tipos de Aguada (Descrever)</source>
        <translation>Tipos de aguada (describir)</translation>
    </message>
    <message>
        <source>Tipos de Roçada</source>
        <translation>Tipos de desmalezado</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Área Propriedade (Hectare)</source>
        <translation>Área del establecimiento (hectáreas)</translation>
    </message>
</context>
<context>
    <name>TCF_PropriedadeRuralDetalheDocumentos</name>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Abrir o arquivo gravado</source>
        <translation>Abrir el archivo grabado</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha de validez</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>SubTipo</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Visualizar Cartão de Assinatura</source>
        <translation>Ver tarjeta de firmas</translation>
    </message>
</context>
<context>
    <name>TCF_RPropriedadeRural</name>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>Datos generales</translation>
    </message>
    <message>
        <source>Dados Gerais e Complementares</source>
        <translation>Datos generales y complementarios</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Pecuarista Final</source>
        <translation>Ganadero final</translation>
    </message>
    <message>
        <source>Pecuarista Inicial</source>
        <translation>Ganadero inicial</translation>
    </message>
    <message>
        <source>Pesquisa Pecuaristas</source>
        <translation>Busca ganaderos</translation>
    </message>
    <message>
        <source>Todas as Informações</source>
        <translation>Toda la información</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRural</name>
    <message>
        <source> Inscrição Produtor </source>
        <translation> Inscripción de productor </translation>
    </message>
    <message>
        <source> já esta em uso!</source>
        <translation> ya está en uso!</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Bloquear</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Desbloquear</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este ganadero está inactivado en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <source>Atenção! Você não tem permissão para Bloquear/Desbloquear Propriedade Rural.</source>
        <translation>¡Atención! Usted no tiene permiso para bloquear/desbloquear establecimientos rurales.</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Bloquear ou Desbloquear a Propriedade</source>
        <translation>Bloquear o desbloquear el establecimiento</translation>
    </message>
    <message>
        <source>CNPJ inválido! </source>
        <translation>¡CNPJ inválido! </translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Distância KM</source>
        <translation>Distancia KM</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>Inscrição Estadual Inválida!</source>
        <translation>¡Inscripción estadual inválida!</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción de productor</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Não é permitido inserir a Propriedade Rural </source>
        <translation>No se permite insertar el establecimiento rural </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista valido! </source>
        <translation>¡El código seleccionado no es un ganadero válido! </translation>
    </message>
    <message>
        <source>O campo Alíquota DESCONTO da propriedade rural deve ser maior que 0. Aba </source>
        <translation>El campo alícuota DESCUENTO del establecimiento rural debe ser mayor que 0. Pestaña </translation>
    </message>
    <message>
        <source>Pesquisa Código dos Pecuaristas</source>
        <translation>Busca el código de los ganaderos</translation>
    </message>
    <message>
        <source>Propriedades Rurais</source>
        <translation>Establecimientos rurales</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>É necessário informar a Inscição Estadual com no máximo 14 números !</source>
        <translation>¡Es necesario informar la inscripción estadual con 14 números como máximo!</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço com no máximo 60 caracteres !</source>
        <translation>¡Es necesario informar la dirección con 60 caracteres como máximo!</translation>
    </message>
    <message>
        <source>É necessário informar o bairro da propriedade Rural! Caso não tenha, preencha como </source>
        <translation>¡Es necesario informar el barrio del establecimiento rural! Si no tiene, complete como </translation>
    </message>
    <message>
        <source>É necessário informar o campo Alíquota DESCONTO da propriedade rural na aba </source>
        <translation>Es necesario informar el campo alícuota DESCUENTO del establecimiento rural en la pestaña </translation>
    </message>
    <message>
        <source>É necessário selecionar o Pecuarista !</source>
        <translation>¡Es necesario seleccionar el ganadero!</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>Datos generales</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalhe</name>
    <message>
        <source>A solicitação sem resposta não chegou ao serviço de monitoramento.</source>
        <translation>La solicitud sin respuesta no llegó al servicio de monitoreo.</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>B&amp;orra</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Analise Cartográfica Complementar</source>
        <translation>Análisis cartográfico complementario</translation>
    </message>
    <message>
        <source>Analise Cartográfica Receber</source>
        <translation>Análisis cartográfico a recibir</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Arquivo Retorno NicePlanet</source>
        <translation>Archivo de retorno NicePlanet</translation>
    </message>
    <message>
        <source>Arrendatário</source>
        <translation>Arrendatario</translation>
    </message>
    <message>
        <source>Bioma</source>
        <translation>Bioma</translation>
    </message>
    <message>
        <source>CEP Inválido!!</source>
        <translation>¡¡CEP inválido!!</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Comercialização</source>
        <translation>Comercialización</translation>
    </message>
    <message>
        <source>Comodatário</source>
        <translation>Comodatario</translation>
    </message>
    <message>
        <source>Condomínio</source>
        <translation>Condominio</translation>
    </message>
    <message>
        <source>Consultar Monitoramento</source>
        <translation>Consultar monitoreo</translation>
    </message>
    <message>
        <source>Coordenadas Alteradas</source>
        <translation>Coordenadas modificadas</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código empresa</translation>
    </message>
    <message>
        <source>Código Hash</source>
        <translation>Código hash</translation>
    </message>
    <message>
        <source>Cônjude</source>
        <translation>Cónyuge</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Partida</source>
        <translation>Fecha partida</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha de validez</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Detalhes das Propriedades Rurais</source>
        <translation>Detalles de los establecimientos rurales</translation>
    </message>
    <message>
        <source>Distância Asfalto</source>
        <translation>Distancia asfalto</translation>
    </message>
    <message>
        <source>Distância Terra</source>
        <translation>Distancia tierra</translation>
    </message>
    <message>
        <source>Distância Total</source>
        <translation>Distancia total</translation>
    </message>
    <message>
        <source>Falha na Comunicação!</source>
        <translation>¡Falla en la comunicación!</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Filiação</source>
        <translation>Filiación</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID SMBA</source>
        <translation>ID SMBA</translation>
    </message>
    <message>
        <source>Informe a distância corretamente! </source>
        <translation>¡Informe la distancia correctamente! </translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción estadual</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Inscripción de productor</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Latitude Decimal</source>
        <translation>Latitud decimal</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Longitude Decimal</source>
        <translation>Longitud decimal</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <source>Posseiro</source>
        <translation>Poseedor</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar monitoreo</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>SubTipo</source>
        <translation>Subtipo</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuário Partida</source>
        <translation>Usuario partida</translation>
    </message>
    <message>
        <source>É necessário informar a distância da propriedade rural</source>
        <translation>Es necesario informar la distancia del establecimiento rural</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Em Análise</source>
        <translation>En análisis</translation>
    </message>
    <message>
        <source>Respondida</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>Dados Insuficientes</source>
        <translation>Datos insuficientes</translation>
    </message>
    <message>
        <source>Liberado</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalheDocumentos</name>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Documentos Propriedade Rural</source>
        <translation>Documentos del establecimiento rural</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo "%1": %2.</source>
        <translation>No fue posible grabar el archivo "%1": %2.</translation>
    </message>
    <message>
        <source>O documento não tem arquivo gravado.</source>
        <translation>El documento no tiene archivo grabado.</translation>
    </message>
    <message>
        <source>O arquivo gravado "%1" não é um PDF e não será aberto.</source>
        <translation>El archivo grabado "%1" no es un PDF y no se abrirá.</translation>
    </message>
    <message>
        <source>Arquivos pdf (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>TF_RPropriedadeRural</name>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Envía</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Acesso a Propriedade:</source>
        <translation>Acceso al establecimiento:</translation>
    </message>
    <message>
        <source>Alíquota Desconto:</source>
        <translation>Alícuota descuento:</translation>
    </message>
    <message>
        <source>Avicultura:</source>
        <translation>Avicultura:</translation>
    </message>
    <message>
        <source>BRAVENNA Software</source>
        <translation>BRAVENNA Software</translation>
    </message>
    <message>
        <source>Bairro:</source>
        <translation>Barrio:</translation>
    </message>
    <message>
        <source>Balança:</source>
        <translation>Balanza:</translation>
    </message>
    <message>
        <source>Brete de Contentação:</source>
        <translation>Brete de contención:</translation>
    </message>
    <message>
        <source>Cad Ambiental Rural:</source>
        <translation>Reg. ambiental rural (CAR):</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>CEP:</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Classificação Produtor:</source>
        <translation>Clasificación productor:</translation>
    </message>
    <message>
        <source>Coletores de Lixo:</source>
        <translation>Recolectores de basura:</translation>
    </message>
    <message>
        <source>Conchos p/ Suplementação:</source>
        <translation>Comederos p/ suplementación:</translation>
    </message>
    <message>
        <source>Cria:</source>
        <translation>Cría:</translation>
    </message>
    <message>
        <source>Criação e Alimentação:</source>
        <translation>Cría y alimentación:</translation>
    </message>
    <message>
        <source>Curral de Apartação:</source>
        <translation>Corral de apartado:</translation>
    </message>
    <message>
        <source>Depósito de Dejetos:</source>
        <translation>Depósito de estiércol:</translation>
    </message>
    <message>
        <source>Depósito para Insumos:</source>
        <translation>Depósito de insumos:</translation>
    </message>
    <message>
        <source>Destino Animais Mortos:</source>
        <translation>Destino animales muertos:</translation>
    </message>
    <message>
        <source>Distância Asfaltada:</source>
        <translation>Distancia asfaltada:</translation>
    </message>
    <message>
        <source>Distância KM</source>
        <translation>Distancia KM</translation>
    </message>
    <message>
        <source>Distância Terra:</source>
        <translation>Distancia tierra:</translation>
    </message>
    <message>
        <source>Distância Total:</source>
        <translation>Distancia total:</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Embarcadouro:</source>
        <translation>Embarcadero:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Engorda:</source>
        <translation>Engorde:</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>Escritório:</source>
        <translation>Oficina:</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Mostrar el informe en pantalla</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Farmácia Veterinária:</source>
        <translation>Farmacia veterinaria:</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Fábrica de Ração:</source>
        <translation>Fábrica de balanceado:</translation>
    </message>
    <message>
        <source>Habilitada U.E.:</source>
        <translation>Habilitada U.E.:</translation>
    </message>
    <message>
        <source>INCRA:</source>
        <translation>INCRA:</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Inscrição Produto</source>
        <translation>Inscr. productor</translation>
    </message>
    <message>
        <source>Inscrição Produtor:</source>
        <translation>Inscripción productor:</translation>
    </message>
    <message>
        <source>Instalação para Confinamento:</source>
        <translation>Instalación confinamiento:</translation>
    </message>
    <message>
        <source>Intervalo inválido.</source>
        <translation>Intervalo inválido.</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Leite:</source>
        <translation>Leche:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Município Próximo:</source>
        <translation>Municipio próximo:</translation>
    </message>
    <message>
        <source>Máquinas e Equipamentos:</source>
        <translation>Máquinas y equipos:</translation>
    </message>
    <message>
        <source>N. Título Propriedade:</source>
        <translation>N. título establecimiento:</translation>
    </message>
    <message>
        <source>NIRF:</source>
        <translation>NIRF:</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Nro:</source>
        <translation>Nro:</translation>
    </message>
    <message>
        <source>O código do pecuarista inicial não pode ser maior que o final.</source>
        <translation>El código del ganadero inicial no puede ser mayor que el final.</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Pastagem:</source>
        <translation>Pastura:</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Pecuarista não encontrado.</source>
        <translation>Ganadero no encontrado.</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Dados Gerais</source>
        <translation>Establecimientos rurales - Datos generales</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Dados Gerais e Complementares</source>
        <translation>Establecimientos rurales - Datos generales y complementarios</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Todas as Informações</source>
        <translation>Establecimientos rurales - Toda la información</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Recria:</source>
        <translation>Recría:</translation>
    </message>
    <message>
        <source>Registro não encontrado.</source>
        <translation>Registro no encontrado.</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Relação de Propriedades Rurais</source>
        <translation>Relación de establecimientos rurales</translation>
    </message>
    <message>
        <source>Roteiro:</source>
        <translation>Itinerario:</translation>
    </message>
    <message>
        <source>Silos:</source>
        <translation>Silos:</translation>
    </message>
    <message>
        <source>Suinocultura:</source>
        <translation>Porcinocultura:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Tipo Estabelecimento:</source>
        <translation>Tipo establecimiento:</translation>
    </message>
    <message>
        <source>Tipos de Aguada:</source>
        <translation>Tipos de aguada:</translation>
    </message>
    <message>
        <source>Tipos de Roçada:</source>
        <translation>Tipos de desmalezado:</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>UF:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Área:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Cría</translation>
    </message>
    <message>
        <source>Confinamento</source>
        <translation>Confinamiento</translation>
    </message>
    <message>
        <source>Intensivo</source>
        <translation>Intensivo</translation>
    </message>
    <message>
        <source>Semi-Intensivo</source>
        <translation>Semiintensivo</translation>
    </message>
    <message>
        <source>Extensivo</source>
        <translation>Extensivo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mecânica</source>
        <translation>Mecánica</translation>
    </message>
    <message>
        <source>Herbicida</source>
        <translation>Herbicida</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Cremação</source>
        <translation>Incineración</translation>
    </message>
    <message>
        <source>Enterramento</source>
        <translation>Entierro</translation>
    </message>
    <message>
        <source>Pecuarista :   </source>
        <translation>Ganadero :   </translation>
    </message>
    <message>
        <source> até </source>
        <translation> hasta </translation>
    </message>
</context>
</TS>
