#pragma once
// The C entry of the state tax registration checker library (libDllInscE32.so / DllInscE32.dll).
// Callers load the library by file name at run time and look the entry up by its C name; the pointer
// type below is what they cast the looked-up address to.
//
// ConsisteInscricaoEstadual(inscricao, uf)
//   inscricao  registration number as typed, an 8-bit zero-terminated string in the system code page.
//              Blanks at both ends are ignored, letters compare without case, and the separators
//              ".", "-", "/" and blanks are dropped. Any other character that is not a digit makes the
//              number invalid, except the leading "P" of a São Paulo rural producer number.
//   uf         two-letter state code (any letter case, blanks at both ends ignored).
//   returns    0 when the number is valid for the state, 1 otherwise: unknown state code, null pointer,
//              empty number, wrong length, prefix or check digit. "ISENTO" is not a number and gets 1;
//              exemption is the caller's business.

#if defined(_WIN32)
#if defined(DLLINSCE32_BUILDING)
#define DLLINSCE32_API __declspec(dllexport)
#else
#define DLLINSCE32_API __declspec(dllimport)
#endif
#else
#define DLLINSCE32_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

DLLINSCE32_API int ConsisteInscricaoEstadual(const char* inscricao, const char* uf);

typedef int (*ConsisteInscricaoEstadualFn)(const char* inscricao, const char* uf);

#ifdef __cplusplus
}
#endif
