<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The rural property windows: browse, detail (its form TCF_...), documents and the report window with its layouts. -->
<context>
    <name>TCF_PropriedadeRuralDetalhe</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&amp;Destino dos animais mortos</source>
        <translation>&amp;Dead animal disposal</translation>
    </message>
    <message>
        <source>&amp;Histórico Bloqueio</source>
        <translation>&amp;Blocking history</translation>
    </message>
    <message>
        <source>&amp;Pastagem/ Aguada/ Roçada</source>
        <translation>&amp;Pasture/ Water/ Clearing</translation>
    </message>
    <message>
        <source>&amp;Tipos da Exploração Pecuária</source>
        <translation>&amp;Livestock farming types</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir o arquivo gravado</source>
        <translation>Open the saved file</translation>
    </message>
    <message>
        <source>Acesso a Propriedade</source>
        <translation>Access to the property</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Edit item</translation>
    </message>
    <message>
        <source>Alíquota DESCONTO</source>
        <translation>DISCOUNT rate</translation>
    </message>
    <message>
        <source>Avicultura</source>
        <translation>Poultry</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Brete de Contentação</source>
        <translation>Cattle crush</translation>
    </message>
    <message>
        <source>C&amp;aracterização do Sistema Produtivo</source>
        <translation>Production s&amp;ystem</translation>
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
        <translation>Property CNPJ</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Register postal code</translation>
    </message>
    <message>
        <source>Cadastro Ambiental Rura(CAR)</source>
        <translation>Rural environmental registry (CAR)</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Classificação Produtor</source>
        <translation>Producer classification</translation>
    </message>
    <message>
        <source>Coletores de Lixo</source>
        <translation>Waste collectors</translation>
    </message>
    <message>
        <source>Conchos para Suplementação</source>
        <translation>Supplement troughs</translation>
    </message>
    <message>
        <source>Confinamento</source>
        <translation>Feedlot</translation>
    </message>
    <message>
        <source>Consulta código do CEP</source>
        <translation>Look up the postal code</translation>
    </message>
    <message>
        <source>Cred. Fundepec</source>
        <translation>Fundepec cred.</translation>
    </message>
    <message>
        <source>Cremação</source>
        <translation>Incineration</translation>
    </message>
    <message>
        <source>Cria</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Curral de Apartação</source>
        <translation>Sorting pen</translation>
    </message>
    <message>
        <source>D&amp;istância</source>
        <translation>D&amp;istance</translation>
    </message>
    <message>
        <source>Dados &amp;Complementares</source>
        <translation>&amp;Additional data</translation>
    </message>
    <message>
        <source>Dados G&amp;erais</source>
        <translation>G&amp;eneral data</translation>
    </message>
    <message>
        <source>Depósito de Dejetos</source>
        <translation>Manure storage</translation>
    </message>
    <message>
        <source>Depósito para Insumos</source>
        <translation>Supplies storage</translation>
    </message>
    <message>
        <source>Destino dos animais mortos</source>
        <translation>Dead animal disposal</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Embarcadouro</source>
        <translation>Loading ramp</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Engorda</source>
        <translation>Fattening</translation>
    </message>
    <message>
        <source>Enterramento</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>Escritório</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Exclui a Distancia da Propriedade</source>
        <translation>Delete the property's distance</translation>
    </message>
    <message>
        <source>Excluir Arquivo</source>
        <translation>Delete file</translation>
    </message>
    <message>
        <source>Extensivo</source>
        <translation>Extensive</translation>
    </message>
    <message>
        <source>Farmácia Veterinária</source>
        <translation>Veterinary pharmacy</translation>
    </message>
    <message>
        <source>Fábrica de Ração</source>
        <translation>Feed mill</translation>
    </message>
    <message>
        <source>Habilitada para União Européia</source>
        <translation>Approved for the European Union</translation>
    </message>
    <message>
        <source>Herbicida</source>
        <translation>Herbicide</translation>
    </message>
    <message>
        <source>Histórico Monitoramento</source>
        <translation>Monitoring history</translation>
    </message>
    <message>
        <source>INCRA</source>
        <translation>INCRA</translation>
    </message>
    <message>
        <source>Inclui a Distancia da Propriedade</source>
        <translation>Add the property's distance</translation>
    </message>
    <message>
        <source>Incluir arquivo</source>
        <translation>Add file</translation>
    </message>
    <message>
        <source>Inf&amp;ra-estrutura e Logística da Produção</source>
        <translation>Inf&amp;rastructure and logistics</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer registration</translation>
    </message>
    <message>
        <source>Instalação para Confinamento</source>
        <translation>Feedlot facility</translation>
    </message>
    <message>
        <source>Intensivo</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Leite</source>
        <translation>Dairy</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mecânica</source>
        <translation>Mechanical</translation>
    </message>
    <message>
        <source>Município mais Próximo</source>
        <translation>Nearest town</translation>
    </message>
    <message>
        <source>Máquinas e Equipamentos</source>
        <translation>Machinery and equipment</translation>
    </message>
    <message>
        <source>NIRF</source>
        <translation>NIRF</translation>
    </message>
    <message>
        <source>No. Título Propriedade</source>
        <translation>Property title no.</translation>
    </message>
    <message>
        <source>Nr. Matrícula</source>
        <translation>Registration no.</translation>
    </message>
    <message>
        <source>Nro.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Número ADEPARA</source>
        <translation>ADEPARA number</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Pastagem (Descrever)</source>
        <translation>Pasture (describe)</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle producer</translation>
    </message>
    <message>
        <source>Propriedade Rural</source>
        <translation>Rural property</translation>
    </message>
    <message>
        <source>Recria</source>
        <translation>Rearing</translation>
    </message>
    <message>
        <source>Roteiro</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Semi-intensivo</source>
        <translation>Semi-intensive</translation>
    </message>
    <message>
        <source>Silos</source>
        <translation>Silos</translation>
    </message>
    <message>
        <source>Sim </source>
        <translation>Yes </translation>
    </message>
    <message>
        <source>Siste&amp;mas de Criação e Alimentação</source>
        <translation>Rearing and feeding syste&amp;ms</translation>
    </message>
    <message>
        <source>Sistemas de Criação e Alimentação</source>
        <translation>Rearing and feeding systems</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Request monitoring</translation>
    </message>
    <message>
        <source>Suinocultura</source>
        <translation>Pig farming</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Tipo Estabelecimento</source>
        <translation>Establishment type</translation>
    </message>
    <message>
        <source>Tipos de Aguada (Descrever)</source>
        <translation>Water sources (describe)</translation>
    </message>
    <message>
        <source>Tipos de Roçada</source>
        <translation>Clearing methods</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Área Propriedade (Hectare)</source>
        <translation>Property area (hectares)</translation>
    </message>
</context>
<context>
    <name>TCF_PropriedadeRuralDetalheDocumentos</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir o arquivo gravado</source>
        <translation>Open the saved file</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>SubTipo</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Visualizar Cartão de Assinatura</source>
        <translation>View signature card</translation>
    </message>
</context>
<context>
    <name>TCF_RPropriedadeRural</name>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>General data</translation>
    </message>
    <message>
        <source>Dados Gerais e Complementares</source>
        <translation>General and additional data</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Pecuarista Final</source>
        <translation>Last cattle producer</translation>
    </message>
    <message>
        <source>Pecuarista Inicial</source>
        <translation>First cattle producer</translation>
    </message>
    <message>
        <source>Pesquisa Pecuaristas</source>
        <translation>Look up cattle producers</translation>
    </message>
    <message>
        <source>Todas as Informações</source>
        <translation>All information</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRural</name>
    <message>
        <source> Inscrição Produtor </source>
        <translation> producer registration </translation>
    </message>
    <message>
        <source> já esta em uso!</source>
        <translation> is already in use!</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Bloquear</source>
        <translation>&amp;Block</translation>
    </message>
    <message>
        <source>&amp;Desbloquear</source>
        <translation>&amp;Unblock</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>F&amp;ind</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edit the current record</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This cattle producer is inactive in the system. Check the entity registry! </translation>
    </message>
    <message>
        <source>Atenção! Você não tem permissão para Bloquear/Desbloquear Propriedade Rural.</source>
        <translation>Attention! You are not allowed to block/unblock rural properties.</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Bloquear ou Desbloquear a Propriedade</source>
        <translation>Block or unblock the property</translation>
    </message>
    <message>
        <source>CNPJ inválido! </source>
        <translation>Invalid CNPJ! </translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Distância KM</source>
        <translation>Distance km</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print the checking report</translation>
    </message>
    <message>
        <source>Inscrição Estadual Inválida!</source>
        <translation>Invalid state registration!</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer registration</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Não é permitido inserir a Propriedade Rural </source>
        <translation>The rural property may not be inserted: </translation>
    </message>
    <message>
        <source>O Código selecionado não é um pecuarista valido! </source>
        <translation>The selected code is not a valid cattle producer! </translation>
    </message>
    <message>
        <source>O campo Alíquota DESCONTO da propriedade rural deve ser maior que 0. Aba </source>
        <translation>The rural property's DISCOUNT rate must be greater than 0. Tab </translation>
    </message>
    <message>
        <source>Pesquisa Código dos Pecuaristas</source>
        <translation>Look up the cattle producers' codes</translation>
    </message>
    <message>
        <source>Propriedades Rurais</source>
        <translation>Rural properties</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>É necessário informar a Inscição Estadual com no máximo 14 números !</source>
        <translation>The state registration must have at most 14 digits!</translation>
    </message>
    <message>
        <source>É necessário informar o Endereço com no máximo 60 caracteres !</source>
        <translation>The address must have at most 60 characters!</translation>
    </message>
    <message>
        <source>É necessário informar o bairro da propriedade Rural! Caso não tenha, preencha como </source>
        <translation>The rural property's district is required! If it has none, fill in </translation>
    </message>
    <message>
        <source>É necessário informar o campo Alíquota DESCONTO da propriedade rural na aba </source>
        <translation>The rural property's DISCOUNT rate is required on the tab </translation>
    </message>
    <message>
        <source>É necessário selecionar o Pecuarista !</source>
        <translation>A cattle producer must be selected!</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle producer</translation>
    </message>
    <message>
        <source>Dados Gerais</source>
        <translation>General data</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalhe</name>
    <message>
        <source>A solicitação sem resposta não chegou ao serviço de monitoramento.</source>
        <translation>The unanswered request never reached the monitoring service.</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Analise Cartográfica Complementar</source>
        <translation>Complementary cartographic analysis</translation>
    </message>
    <message>
        <source>Analise Cartográfica Receber</source>
        <translation>Cartographic analysis to receive</translation>
    </message>
    <message>
        <source>Anotações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Arquivo Retorno NicePlanet</source>
        <translation>NicePlanet return file</translation>
    </message>
    <message>
        <source>Arrendatário</source>
        <translation>Tenant</translation>
    </message>
    <message>
        <source>Bioma</source>
        <translation>Biome</translation>
    </message>
    <message>
        <source>CEP Inválido!!</source>
        <translation>Invalid postal code!!</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Comercialização</source>
        <translation>Trading</translation>
    </message>
    <message>
        <source>Comodatário</source>
        <translation>Borrower</translation>
    </message>
    <message>
        <source>Condomínio</source>
        <translation>Joint ownership</translation>
    </message>
    <message>
        <source>Consultar Monitoramento</source>
        <translation>Check monitoring</translation>
    </message>
    <message>
        <source>Coordenadas Alteradas</source>
        <translation>Coordinates changed</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company code</translation>
    </message>
    <message>
        <source>Código Hash</source>
        <translation>Hash code</translation>
    </message>
    <message>
        <source>Cônjude</source>
        <translation>Spouse</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Partida</source>
        <translation>Batch date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Detalhes das Propriedades Rurais</source>
        <translation>Rural property details</translation>
    </message>
    <message>
        <source>Distância Asfalto</source>
        <translation>Paved distance</translation>
    </message>
    <message>
        <source>Distância Terra</source>
        <translation>Dirt road distance</translation>
    </message>
    <message>
        <source>Distância Total</source>
        <translation>Total distance</translation>
    </message>
    <message>
        <source>Falha na Comunicação!</source>
        <translation>Communication failure!</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Filiação</source>
        <translation>Parentage</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID SMBA</source>
        <translation>SMBA ID</translation>
    </message>
    <message>
        <source>Informe a distância corretamente! </source>
        <translation>Enter the distance correctly! </translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State registration</translation>
    </message>
    <message>
        <source>Inscrição Produtor</source>
        <translation>Producer registration</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Latitude Decimal</source>
        <translation>Decimal latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Longitude Decimal</source>
        <translation>Decimal longitude</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Parecer</source>
        <translation>Opinion</translation>
    </message>
    <message>
        <source>Posseiro</source>
        <translation>Squatter</translation>
    </message>
    <message>
        <source>Proprietário</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Solicitar Monitoramento</source>
        <translation>Request monitoring</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>SubTipo</source>
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuário Partida</source>
        <translation>Batch user</translation>
    </message>
    <message>
        <source>É necessário informar a distância da propriedade rural</source>
        <translation>The rural property's distance is required</translation>
    </message>
    <message>
        <source>Em Aberto</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Em Análise</source>
        <translation>Under review</translation>
    </message>
    <message>
        <source>Respondida</source>
        <translation>Answered</translation>
    </message>
    <message>
        <source>Dados Insuficientes</source>
        <translation>Insufficient data</translation>
    </message>
    <message>
        <source>Liberado</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>Alerta</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
</context>
<context>
    <name>TF_PropriedadeRuralDetalheDocumentos</name>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Documentos Propriedade Rural</source>
        <translation>Rural property documents</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo "%1": %2.</source>
        <translation>The file "%1" could not be saved: %2.</translation>
    </message>
    <message>
        <source>O documento não tem arquivo gravado.</source>
        <translation>The document has no saved file.</translation>
    </message>
    <message>
        <source>O arquivo gravado "%1" não é um PDF e não será aberto.</source>
        <translation>The saved file "%1" is not a PDF and will not be opened.</translation>
    </message>
    <message>
        <source>Arquivos pdf (*.pdf)|*.pdf</source>
        <translation>PDF files (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>TF_RPropriedadeRural</name>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Acesso a Propriedade:</source>
        <translation>Access to the property:</translation>
    </message>
    <message>
        <source>Alíquota Desconto:</source>
        <translation>Discount rate:</translation>
    </message>
    <message>
        <source>Avicultura:</source>
        <translation>Poultry:</translation>
    </message>
    <message>
        <source>BRAVENNA Software</source>
        <translation>BRAVENNA Software</translation>
    </message>
    <message>
        <source>Bairro:</source>
        <translation>District:</translation>
    </message>
    <message>
        <source>Balança:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Brete de Contentação:</source>
        <translation>Cattle crush:</translation>
    </message>
    <message>
        <source>Cad Ambiental Rural:</source>
        <translation>Rural env. registry (CAR):</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Classificação Produtor:</source>
        <translation>Producer classification:</translation>
    </message>
    <message>
        <source>Coletores de Lixo:</source>
        <translation>Waste collectors:</translation>
    </message>
    <message>
        <source>Conchos p/ Suplementação:</source>
        <translation>Supplement troughs:</translation>
    </message>
    <message>
        <source>Cria:</source>
        <translation>Breeding:</translation>
    </message>
    <message>
        <source>Criação e Alimentação:</source>
        <translation>Rearing and feeding:</translation>
    </message>
    <message>
        <source>Curral de Apartação:</source>
        <translation>Sorting pen:</translation>
    </message>
    <message>
        <source>Depósito de Dejetos:</source>
        <translation>Manure storage:</translation>
    </message>
    <message>
        <source>Depósito para Insumos:</source>
        <translation>Supplies storage:</translation>
    </message>
    <message>
        <source>Destino Animais Mortos:</source>
        <translation>Dead animal disposal:</translation>
    </message>
    <message>
        <source>Distância Asfaltada:</source>
        <translation>Paved distance:</translation>
    </message>
    <message>
        <source>Distância KM</source>
        <translation>Distance km</translation>
    </message>
    <message>
        <source>Distância Terra:</source>
        <translation>Dirt road distance:</translation>
    </message>
    <message>
        <source>Distância Total:</source>
        <translation>Total distance:</translation>
    </message>
    <message>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Embarcadouro:</source>
        <translation>Loading ramp:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Engorda:</source>
        <translation>Fattening:</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Escritório:</source>
        <translation>Office:</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>Show the report on screen</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Farmácia Veterinária:</source>
        <translation>Veterinary pharmacy:</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Fábrica de Ração:</source>
        <translation>Feed mill:</translation>
    </message>
    <message>
        <source>Habilitada U.E.:</source>
        <translation>EU approved:</translation>
    </message>
    <message>
        <source>INCRA:</source>
        <translation>INCRA:</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Inscrição Produto</source>
        <translation>Producer reg.</translation>
    </message>
    <message>
        <source>Inscrição Produtor:</source>
        <translation>Producer reg.:</translation>
    </message>
    <message>
        <source>Instalação para Confinamento:</source>
        <translation>Feedlot facility:</translation>
    </message>
    <message>
        <source>Intervalo inválido.</source>
        <translation>Invalid range.</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Leite:</source>
        <translation>Dairy:</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Município Próximo:</source>
        <translation>Nearest town:</translation>
    </message>
    <message>
        <source>Máquinas e Equipamentos:</source>
        <translation>Machinery and equipment:</translation>
    </message>
    <message>
        <source>N. Título Propriedade:</source>
        <translation>Property title no.:</translation>
    </message>
    <message>
        <source>NIRF:</source>
        <translation>NIRF:</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nro:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>O código do pecuarista inicial não pode ser maior que o final.</source>
        <translation>The first cattle producer's code cannot be greater than the last one's.</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Pastagem:</source>
        <translation>Pasture:</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle producer</translation>
    </message>
    <message>
        <source>Pecuarista não encontrado.</source>
        <translation>Cattle producer not found.</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Dados Gerais</source>
        <translation>Rural properties - General data</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Dados Gerais e Complementares</source>
        <translation>Rural properties - General and additional data</translation>
    </message>
    <message>
        <source>Propriedades Rurais - Todas as Informações</source>
        <translation>Rural properties - All information</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Recria:</source>
        <translation>Rearing:</translation>
    </message>
    <message>
        <source>Registro não encontrado.</source>
        <translation>Record not found.</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Relação de Propriedades Rurais</source>
        <translation>List of rural properties</translation>
    </message>
    <message>
        <source>Roteiro:</source>
        <translation>Route:</translation>
    </message>
    <message>
        <source>Silos:</source>
        <translation>Silos:</translation>
    </message>
    <message>
        <source>Suinocultura:</source>
        <translation>Pig farming:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Tipo Estabelecimento:</source>
        <translation>Establishment type:</translation>
    </message>
    <message>
        <source>Tipos de Aguada:</source>
        <translation>Water sources:</translation>
    </message>
    <message>
        <source>Tipos de Roçada:</source>
        <translation>Clearing methods:</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>UF:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Área:</source>
        <translation>Area:</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Breeding</translation>
    </message>
    <message>
        <source>Confinamento</source>
        <translation>Feedlot</translation>
    </message>
    <message>
        <source>Intensivo</source>
        <translation>Intensive</translation>
    </message>
    <message>
        <source>Semi-Intensivo</source>
        <translation>Semi-intensive</translation>
    </message>
    <message>
        <source>Extensivo</source>
        <translation>Extensive</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Mecânica</source>
        <translation>Mechanical</translation>
    </message>
    <message>
        <source>Herbicida</source>
        <translation>Herbicide</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Cremação</source>
        <translation>Incineration</translation>
    </message>
    <message>
        <source>Enterramento</source>
        <translation>Burial</translation>
    </message>
    <message>
        <source>Pecuarista :   </source>
        <translation>Cattle producer :   </translation>
    </message>
    <message>
        <source> até </source>
        <translation> to </translation>
    </message>
</context>
</TS>
