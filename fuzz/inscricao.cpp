// The state registration checker's one C entry, as the module calls it: a state code and a
// registration number of any bytes. It answers and never reads past the terminators.

#include "FuzzInput.h"
#include "inscricao/DllInscE32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<QByteArray> parts = fuzz::split(data, size, 2);
    // QByteArray keeps a terminating NUL after its bytes; an embedded NUL ends the text early.
    (void)ConsisteInscricaoEstadual(parts[1].constData(), parts[0].constData());
    return 0;
}
