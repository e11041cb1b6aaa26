/*
 * Holds the fixed tables from which demo rows are drawn and works out a city's municipality code
 * from its place in its state's list. writeEntities reads the state weights in list order and
 * stores the drawn position as the producer's state, while personName and companyName join entries
 * of the name lists into full names. Draws go by position, so adding, removing or moving an entry
 * can change what the same seed produces. The texts are UTF-8 bytes and become QStrings through
 * u8(), which keeps the accents.
 */
#include "productdb/demo/Catalogue.h"

namespace productdb::demo {

// Builds the list on the first call and hands out the same object from then on, so references to
// its elements stay valid while the program runs. A position in this list serves as a key:
// City::state is an index into it, and writeEntities draws Producer::state as one. Moving a state
// therefore changes the meaning of indices already handed out.
const std::vector<State>& states() {
    // The postal ranges include both ends and do not overlap, so a prefix belongs to one state at
    // most. São Paulo starts at 1000, which stands for 01000: with the leading zero C++ would read
    // an octal number, 512, so the zero has to be added when the prefix is formatted. The weights
    // are relative and need not add up to 100. They total 125 here, which makes Mato Grosso's 20 a
    // share of 16 percent.
    static const std::vector<State> list = {
        {"AC", "Acre", 12, 69900, 69999, 68, -9.2, -70.0, 2, 1200401,
         {"RIO BRANCO", "CRUZEIRO DO SUL", "SENA MADUREIRA", "TARAUACÁ", "FEIJÓ", "BRASILÉIA", "XAPURI",
          "PLÁCIDO DE CASTRO"}},
        {"AL", "Alagoas", 27, 57000, 57999, 82, -9.6, -36.6, 1, 2704302,
         {"MACEIÓ", "ARAPIRACA", "PALMEIRA DOS ÍNDIOS", "SANTANA DO IPANEMA", "DELMIRO GOUVEIA", "BATALHA"}},
        {"AP", "Amapá", 16, 68900, 68999, 96, 1.0, -51.5, 1, 1600303,
         {"MACAPÁ", "SANTANA", "LARANJAL DO JARI", "OIAPOQUE", "TARTARUGALZINHO", "AMAPÁ"}},
        {"AM", "Amazonas", 13, 69000, 69299, 92, -4.5, -62.0, 1, 1302603,
         {"MANAUS", "PARINTINS", "ITACOATIARA", "MANACAPURU", "APUÍ", "BOCA DO ACRE", "HUMAITÁ", "LÁBREA"}},
        {"BA", "Bahia", 29, 40000, 48999, 77, -12.5, -41.7, 6, 2927408,
         {"SALVADOR", "FEIRA DE SANTANA", "VITÓRIA DA CONQUISTA", "ITAPETINGA", "BARREIRAS", "TEIXEIRA DE FREITAS",
          "EUNÁPOLIS", "JEQUIÉ", "ITABUNA", "LUÍS EDUARDO MAGALHÃES"}},
        {"CE", "Ceará", 23, 60000, 63999, 85, -5.2, -39.5, 1, 2304400,
         {"FORTALEZA", "SOBRAL", "QUIXADÁ", "CRATEÚS", "IGUATU", "JUAZEIRO DO NORTE", "TAUÁ"}},
        {"DF", "Distrito Federal", 53, 70000, 72799, 61, -15.8, -47.9, 1, 5300108, {"BRASÍLIA"}},
        {"ES", "Espírito Santo", 32, 29000, 29999, 27, -19.6, -40.6, 2, 3205309,
         {"VITÓRIA", "CACHOEIRO DE ITAPEMIRIM", "LINHARES", "COLATINA", "NOVA VENÉCIA", "BARRA DE SÃO FRANCISCO"}},
        {"GO", "Goiás", 52, 73700, 76799, 64, -16.0, -49.8, 12, 5208707,
         {"GOIÂNIA", "RIO VERDE", "JATAÍ", "MINEIROS", "ANÁPOLIS", "CATALÃO", "ITUMBIARA",
          "SÃO LUÍS DE MONTES BELOS", "PORANGATU", "NIQUELÂNDIA", "IPORÁ", "GOIÁS"}},
        {"MA", "Maranhão", 21, 65000, 65999, 99, -5.0, -45.3, 4, 2111300,
         {"SÃO LUÍS", "IMPERATRIZ", "AÇAILÂNDIA", "BALSAS", "SANTA INÊS", "BACABAL", "GRAJAÚ", "BARRA DO CORDA"}},
        {"MT", "Mato Grosso", 51, 78000, 78899, 66, -13.0, -55.9, 20, 5103403,
         {"CUIABÁ", "RONDONÓPOLIS", "SINOP", "CÁCERES", "BARRA DO GARÇAS", "JUÍNA", "ALTA FLORESTA",
          "TANGARÁ DA SERRA", "ÁGUA BOA", "PONTES E LACERDA", "VILA RICA", "JUARA", "COLÍDER", "CONFRESA"}},
        {"MS", "Mato Grosso do Sul", 50, 79000, 79999, 67, -20.5, -54.8, 14, 5002704,
         {"CAMPO GRANDE", "DOURADOS", "TRÊS LAGOAS", "CORUMBÁ", "PONTA PORÃ", "NAVIRAÍ", "NOVA ANDRADINA",
          "AQUIDAUANA", "COXIM", "PARANAÍBA", "RIBAS DO RIO PARDO", "CAMAPUÃ", "BONITO", "MIRANDA"}},
        {"MG", "Minas Gerais", 31, 30000, 39999, 34, -18.5, -44.6, 12, 3106200,
         {"BELO HORIZONTE", "UBERABA", "UBERLÂNDIA", "MONTES CLAROS", "GOVERNADOR VALADARES", "TEÓFILO OTONI",
          "PATOS DE MINAS", "ARAGUARI", "ITUIUTABA", "PARACATU", "JANUÁRIA", "UNAÍ"}},
        {"PA", "Pará", 15, 66000, 68899, 94, -5.5, -52.0, 14, 1501402,
         {"BELÉM", "MARABÁ", "REDENÇÃO", "SÃO FÉLIX DO XINGU", "PARAGOMINAS", "XINGUARA", "ALTAMIRA", "TUCUMÃ",
          "ÁGUA AZUL DO NORTE", "NOVO REPARTIMENTO", "SANTANA DO ARAGUAIA", "RONDON DO PARÁ"}},
        {"PB", "Paraíba", 25, 58000, 58999, 83, -7.1, -36.8, 1, 2507507,
         {"JOÃO PESSOA", "CAMPINA GRANDE", "PATOS", "SOUSA", "CAJAZEIRAS", "MONTEIRO", "POMBAL"}},
        {"PR", "Paraná", 41, 80000, 87999, 44, -24.6, -51.6, 3, 4106902,
         {"CURITIBA", "LONDRINA", "MARINGÁ", "UMUARAMA", "PARANAVAÍ", "GUARAPUAVA", "CASCAVEL", "TOLEDO",
          "CAMPO MOURÃO", "PONTA GROSSA"}},
        {"PE", "Pernambuco", 26, 50000, 56999, 87, -8.3, -37.9, 1, 2611606,
         {"RECIFE", "CARUARU", "GARANHUNS", "PETROLINA", "ARCOVERDE", "SERRA TALHADA", "SALGUEIRO"}},
        {"PI", "Piauí", 22, 64000, 64999, 89, -7.7, -42.7, 1, 2211001,
         {"TERESINA", "PICOS", "FLORIANO", "PARNAÍBA", "BOM JESUS", "URUÇUÍ", "SÃO RAIMUNDO NONATO"}},
        {"RJ", "Rio de Janeiro", 33, 20000, 28999, 22, -22.3, -42.5, 1, 3304557,
         {"RIO DE JANEIRO", "CAMPOS DOS GOYTACAZES", "ITAPERUNA", "VALENÇA", "BARRA MANSA", "RESENDE",
          "SANTO ANTÔNIO DE PÁDUA"}},
        {"RN", "Rio Grande do Norte", 24, 59000, 59999, 84, -5.8, -36.6, 1, 2408102,
         {"NATAL", "MOSSORÓ", "CAICÓ", "CURRAIS NOVOS", "APODI", "PAU DOS FERROS", "AÇU"}},
        {"RS", "Rio Grande do Sul", 43, 90000, 99999, 55, -29.8, -53.5, 5, 4314902,
         {"PORTO ALEGRE", "BAGÉ", "ALEGRETE", "URUGUAIANA", "SANTANA DO LIVRAMENTO", "DOM PEDRITO",
          "SÃO GABRIEL", "SANTA MARIA", "LAVRAS DO SUL", "QUARAÍ"}},
        {"RO", "Rondônia", 11, 76800, 76999, 69, -10.9, -62.8, 8, 1100205,
         {"PORTO VELHO", "JI-PARANÁ", "ARIQUEMES", "CACOAL", "VILHENA", "ROLIM DE MOURA", "PIMENTA BUENO", "JARU",
          "OURO PRETO DO OESTE", "SÃO MIGUEL DO GUAPORÉ"}},
        {"RR", "Roraima", 14, 69300, 69399, 95, 2.8, -61.0, 1, 1400100,
         {"BOA VISTA", "MUCAJAÍ", "ALTO ALEGRE", "BONFIM", "CARACARAÍ", "RORAINÓPOLIS"}},
        {"SC", "Santa Catarina", 42, 88000, 89999, 49, -27.2, -50.4, 1, 4205407,
         {"FLORIANÓPOLIS", "LAGES", "CHAPECÓ", "JOINVILLE", "CONCÓRDIA", "SÃO JOAQUIM", "CURITIBANOS", "XANXERÊ"}},
        {"SP", "São Paulo", 35, 1000, 19999, 18, -22.0, -49.0, 4, 3550308,
         {"SÃO PAULO", "PRESIDENTE PRUDENTE", "ARAÇATUBA", "SÃO JOSÉ DO RIO PRETO", "BARRETOS", "ANDRADINA",
          "MARÍLIA", "BAURU", "LINS", "OURINHOS", "PRESIDENTE EPITÁCIO"}},
        {"SE", "Sergipe", 28, 49000, 49999, 79, -10.6, -37.4, 1, 2800308,
         {"ARACAJU", "LAGARTO", "ITABAIANA", "NOSSA SENHORA DA GLÓRIA", "PORTO DA FOLHA", "TOBIAS BARRETO"}},
        {"TO", "Tocantins", 17, 77000, 77999, 63, -10.2, -48.3, 6, 1721000,
         {"PALMAS", "ARAGUAÍNA", "GURUPI", "PARAÍSO DO TOCANTINS", "PORTO NACIONAL", "COLINAS DO TOCANTINS",
          "ARAGUATINS", "FORMOSO DO ARAGUAIA"}},
    };
    return list;
}

// Returns a seven-digit code whose last digit is the check digit. Apart from the capital's, the
// code is computed from the position in the state's list and not looked up, so reordering the
// cities changes their codes. Example: state 11 with index 1 gives the base 110000 + 100 + 137 =
// 110237. Its weighted digits 1, 2, 0, 4, 3 and 14 add up to 1+2+0+4+3+(1+4) = 15, the check digit
// is 5 and the result is 1102375.
int municipalityCode(const State& state, int cityIndex) {
    // Index 0 is the capital, whose stored code is returned as it stands. The formula below would
    // give it a different number, because it knows nothing but the state and the position.
    if (cityIndex == 0)
        return state.capitalIbge;
    // Six digits (state code and a municipality number) and the IBGE check digit: weights
    // 1,2,1,2,1,2, the digits of the products added up, then the complement to ten.
    const int base = state.ibgeCode * 10000 + 100 + cityIndex * 137 % 9800;
    // The factor 137 shares no divisor with 9800, so indices below 9800 give different numbers
    // within a state. These lie between 100 and 9899, which fits the four digits left free by the
    // multiplication by 10000 and keeps the state code intact.
    int sum = 0;
    int weight = 1;
    // Takes the digits from left to right, so the first one gets weight 1. This relies on a base
    // of exactly six digits, which a two-digit state code guarantees; a shorter base would put a
    // zero in front and shift the weights.
    for (int divisor = 100000; divisor > 0; divisor /= 10) {
        // The product is at most 18, so its tens and units are all there is to add: 7 with weight
        // 2 gives 14 and contributes 1 + 4 = 5.
        const int product = (base / divisor % 10) * weight;
        sum += product / 10 + product % 10;
        weight = weight == 1 ? 2 : 1;
    }
    // The outer remainder matters when the sum is a multiple of ten: a sum of 20 gives 10 - 0 =
    // 10, which has to become 0 to remain a single digit. The stored code of São Paulo follows the
    // same rule: 355030 sums to 12, and the check digit is 8.
    return base * 10 + (10 - sum % 10) % 10;
}

// These lists are const at namespace scope, which would make them private to this source file
// without the extern declarations in the header. They are filled during static initialization, so
// code that runs in another file's static initializers must not count on them being ready.
const std::vector<const char*> kMaleNames = {
    "JOSÉ", "JOÃO", "ANTÔNIO", "FRANCISCO", "CARLOS", "PAULO", "PEDRO", "LUCAS", "LUIZ", "MARCOS", "GABRIEL",
    "RAFAEL", "DANIEL", "MARCELO", "BRUNO", "EDUARDO", "FELIPE", "RAIMUNDO", "RODRIGO", "MANOEL", "SEBASTIÃO",
    "GERALDO", "ADEMIR", "VALDIR", "OSMAR", "JAIR", "NELSON", "ROBERTO", "SÉRGIO", "FERNANDO", "ALTAIR",
    "ARLINDO", "DIRCEU", "EDSON", "GILBERTO", "HÉLIO", "IVO", "JOAQUIM", "ORLANDO", "WAGNER", "CLÁUDIO",
    "RENATO", "ALCIDES", "BENEDITO", "OSVALDO"};

// personName settles on this list or the male one once per person, and takes a second given name
// from the same list. Nothing compares the two draws, so a name can come out doubled.
const std::vector<const char*> kFemaleNames = {
    "MARIA", "ANA", "FRANCISCA", "ANTÔNIA", "ADRIANA", "JULIANA", "MÁRCIA", "FERNANDA", "PATRÍCIA", "ALINE",
    "SANDRA", "CAMILA", "APARECIDA", "LUCIANA", "CLÁUDIA", "ROSÂNGELA", "VERA", "TEREZINHA", "NEUSA", "SÔNIA",
    "LÚCIA", "HELENA", "CRISTINA", "SIMONE", "REGINA"};

// A person gets one surname, or two with DE or DA before the first. Companies use them too, alone
// or as a pair joined by an ampersand. The entries carry no particle of their own, since the
// callers add it.
const std::vector<const char*> kSurnames = {
    "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA", "LIMA", "GOMES",
    "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA",
    "BARBOSA", "ROCHA", "DIAS", "NASCIMENTO", "ANDRADE", "MOREIRA", "NUNES", "MARQUES", "MACHADO", "MENDES",
    "FREITAS", "CARDOSO", "RAMOS", "GONÇALVES", "SANTANA", "TEIXEIRA", "ARAÚJO", "PINTO", "BORGES", "CAMPOS",
    "QUEIROZ", "REZENDE", "JUNQUEIRA", "FIGUEIREDO", "GUIMARÃES", "MACEDO", "PRADO", "BUENO", "MEDEIROS",
    "FONSECA", "CORRÊA", "BRANDÃO", "CUNHA", "MOURA", "SIQUEIRA", "TAVARES", "VILELA", "ZANCHET",
    "BORTOLINI", "SCHMIDT", "WEBER", "BECKER", "ROSSI", "BERTOLDI", "PAGNONCELLI", "MAGGI", "CAMARGO"};

// Entries leave out words such as FAZENDA, because companyName puts its own text around them:
// SANTA RITA becomes AGROPECUÁRIA SANTA RITA LTDA or FAZENDAS REUNIDAS SANTA RITA S/A. A new entry
// has to read well in both.
const std::vector<const char*> kFarmNames = {
    "SANTA RITA", "BOA VISTA", "SÃO JOÃO", "SANTO ANTÔNIO", "SÃO JOSÉ", "NOSSA SENHORA APARECIDA", "BELA VISTA",
    "BOA ESPERANÇA", "SANTA MARIA", "SANTA FÉ", "SÃO FRANCISCO", "SANTA LUZIA", "SÃO SEBASTIÃO", "TRÊS IRMÃOS",
    "ÁGUA LIMPA", "ÁGUA BOA", "PRIMAVERA", "PARAÍSO", "PLANALTO", "ESPERANÇA", "REUNIDAS", "SÃO PEDRO",
    "SANTA HELENA", "SANTA CLARA", "SANTA TEREZINHA", "BOM JESUS", "BOM JARDIM", "MONTE ALEGRE", "ALVORADA",
    "CACHOEIRA", "CÓRREGO FUNDO", "RIO BONITO", "LAGOA DOURADA", "PALMEIRAS", "BURITI", "BURITIZAL",
    "CAMPO ALEGRE", "SERRA AZUL", "SÃO BENTO", "SÃO LUIZ", "SÃO MIGUEL", "SANTA CECÍLIA", "SANTA IZABEL",
    "NOVA ESPERANÇA", "NOVO HORIZONTE", "PONTAL", "RECANTO", "RETIRO VELHO", "SOSSEGO", "TRIUNFO", "VITÓRIA",
    "UNIÃO", "JACARANDÁ", "IPÊ", "AROEIRA", "PEQUI", "JATOBÁ", "CAPÃO BONITO", "VEREDA", "MORRO ALTO",
    "CANAÃ", "SÃO GERALDO", "CONQUISTA", "SANTA MÔNICA", "DOIS CÓRREGOS", "ESTRELA DO SUL", "SERRA DOURADA",
    "TAQUARUÇU", "BARREIRO", "INVERNADA"};

// Each entry already includes the kind of street, RUA or AVENIDA, so nothing needs to be put in
// front of it.
const std::vector<const char*> kStreetNames = {
    "RUA SETE DE SETEMBRO", "AVENIDA BRASIL", "RUA DOM PEDRO II", "RUA TIRADENTES", "AVENIDA GETÚLIO VARGAS",
    "RUA RUI BARBOSA", "RUA QUINZE DE NOVEMBRO", "AVENIDA DOS PIONEIROS", "RUA SANTOS DUMONT",
    "RUA MARECHAL DEODORO"};

const std::vector<const char*> kBlockReasons = {
    "PENDÊNCIA DOCUMENTAL - CAR IRREGULAR", "EMBARGO AMBIENTAL (IBAMA) EM ÁREA DA PROPRIEDADE",
    "SOLICITAÇÃO DO DEPARTAMENTO DE COMPRAS", "ÁREA SOBREPOSTA A TERRA INDÍGENA - AGUARDANDO ANÁLISE",
    "GTA COM DIVERGÊNCIA DE ORIGEM", "DESMATAMENTO APONTADO PELO MONITORAMENTO SOCIOAMBIENTAL", ""};

const std::vector<const char*> kUnblockReasons = {"REGULARIZAÇÃO APRESENTADA PELO PRODUTOR",
                                                  "LIBERADO APÓS MONITORAMENTO", "EMBARGO SUSPENSO", ""};

// A comma inside an entry belongs to the description; each string is one complete text.
const std::vector<const char*> kPastures = {
    "BRAQUIÁRIA BRIZANTHA (MARANDU) EM BOM ESTADO",
    "BRAQUIÁRIA DECUMBENS E HUMIDÍCOLA, PASTEJO ROTACIONADO",
    "CAPIM MOMBAÇA E TANZÂNIA, PIQUETES COM ADUBAÇÃO ANUAL",
    "PASTAGEM NATIVA DO PANTANAL",
    "CAMPO NATIVO COM AZEVÉM NO INVERNO",
    "PIATÃ E XARAÉS, INTEGRAÇÃO LAVOURA-PECUÁRIA"};

const std::vector<const char*> kWaterSources = {
    "REPRESAS E CÓRREGOS", "BEBEDOUROS ABASTECIDOS POR POÇO ARTESIANO", "RIO E LAGOAS NATURAIS",
    "AÇUDES E BEBEDOUROS AUSTRALIANOS", "NASCENTES PROTEGIDAS E BEBEDOUROS"};

// Each note is a sentence with its own full stop, unlike the entries of the other lists.
const std::vector<const char*> kNotes = {
    "ACESSO DIFÍCIL NO PERÍODO CHUVOSO.", "CURRAL COM CAPACIDADE PARA EMBARQUE DE 3 CARRETAS.",
    "CONTATO COM O GERENTE DA FAZENDA ANTES DO EMBARQUE.", "BALANÇA AFERIDA EM 2025.",
    "PROPRIEDADE CERTIFICADA PARA EXPORTAÇÃO.", "EMBARQUE SOMENTE PELA MANHÃ."};

const std::vector<const char*> kProducerClasses = {"Proprietário", "Condomínio", "Arrendatário",
                                                   "Comodatário", "Posseiro",   "Filiação",
                                                   "Cônjude",      "Sócio",      "Outros"};

}  // namespace productdb::demo
