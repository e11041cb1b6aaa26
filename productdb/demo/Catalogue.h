#pragma once
// Reference data of the demo: the 27 Brazilian federative units with their postal code ranges,
// phone area codes and a few real cattle-region municipalities each, plus the name lists from
// which people, companies and farms are composed.

#include <QString>
#include <vector>

namespace productdb::demo {

struct State {
    const char* uf;
    const char* name;
    int ibgeCode;  // two-digit IBGE code of the state
    int cepFirst;  // first and last five-digit postal code prefix of the state's range
    int cepLast;
    int ddd;  // main phone area code
    double latitude;
    double longitude;
    int weight;                       // share of the demo's properties (cattle herd, roughly)
    std::vector<const char*> cities;  // capital first, upper case, as the IBGE table names them
};

const std::vector<State>& states();

extern const std::vector<const char*> kMaleNames;
extern const std::vector<const char*> kFemaleNames;
extern const std::vector<const char*> kSurnames;
extern const std::vector<const char*> kFarmNames;
extern const std::vector<const char*> kStreetNames;
extern const std::vector<const char*> kBlockReasons;
extern const std::vector<const char*> kUnblockReasons;
extern const std::vector<const char*> kPastures;
extern const std::vector<const char*> kWaterSources;
extern const std::vector<const char*> kNotes;
extern const std::vector<const char*> kProducerClasses;  // the nine captions of the detail window

// The monitoring service's document subtypes (types 1 property, 2 environmental, 3 producer; type 4
// has none), and the file name a demo document of each is stored under.
struct DocumentSubtype {
    int code;
    const char* name;
    int type;
    const char* fileName;
};
extern const std::vector<DocumentSubtype> kDocumentSubtypes;
// The subtype codes a demo document of each type draws from (three each).
extern const int kDocumentSubtypesOfType[3][3];

inline QString u8(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace productdb::demo
