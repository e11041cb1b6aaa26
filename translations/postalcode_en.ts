<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<!-- The postal code lookup and its address search window. -->
<context>
    <name>TF_CEP</name>
    <message>
        <source>Consultando o CEP %1 no serviço de CEP.</source>
        <translation>Looking up postal code %1 at the postal code service.</translation>
    </message>
    <message>
        <source>Pesquisando endereços no serviço de CEP.</source>
        <translation>Searching addresses at the postal code service.</translation>
    </message>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limit to</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>City</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastro</name>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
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
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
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
        <source>Cep</source>
        <translation>Postal code</translation>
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
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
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
        <source>Logradouro</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastroDetalhe</name>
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
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Detalhes Cep</source>
        <translation>Postal code details</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Pesquisa a cidade (F3)</source>
        <translation>Look up the city (F3)</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Cep</name>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
</context>
<context>
    <name>IKVRCep</name>
    <message>
        <source>Aguardando o serviço de CEP.</source>
        <translation>Waiting for the postal code service.</translation>
    </message>
</context>
</TS>
