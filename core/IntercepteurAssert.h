#pragma once
// Assertions and their interceptor. QUORVEL_ASSERT calls the current
// assertion handler with the message, the source file, the line and an
// address proper to the assertion's site. The standard handler raises
// EAssertionFailed. The interceptor, installed by the application between
// start-up and shut-down, acts by the option assertions.asm_int_3:
// - cAssertStd: the handler that was in place (the standard error);
// - cAssertAsmInt3: a breakpoint when a debugger is attached, else nothing;
// - cAssertDialogue: there is no desktop here, so the assertion is reported
//   (standard error output and the default tracer) and the run continues; a
//   site can be silenced for the rest of the run.
#include <stdexcept>
#include <string>

#include "core/Types.h"

namespace core {

class EAssertionFailed : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The standard message of an assertion without text.
inline constexpr char16_t kEchecAssertion[] = u"Echec de l'assertion";

using TAssertErrorProc = void (*)(const String& AMessage, const String& AFichier, Integer ALigne,
                                  const void* AAdresse);
TAssertErrorProc GetAssertErrorProc();
void SetAssertErrorProc(TAssertErrorProc AProc);  // nullptr restores the standard handler
// Raises EAssertionFailed "message (file, ligne n)".
void AssertionStandard(const String& AMessage, const String& AFichier, Integer ALigne, const void* AAdresse);

// Hands a failed assertion to the current handler.
void Assertion(const String& AMessage, const char* AFichier, Integer ALigne, const void* AAdresse);

#define QUORVEL_ASSERT_MSG(condition, message)                                      \
  do {                                                                              \
    if (!(condition)) {                                                             \
      static const char quorvelSiteAssertion = 0;                                   \
      ::core::Assertion((message), __FILE__, __LINE__, &quorvelSiteAssertion);      \
    }                                                                               \
  } while (0)
#define QUORVEL_ASSERT(condition) QUORVEL_ASSERT_MSG(condition, ::core::String(::core::kEchecAssertion))

// Empties the silenced sites and, when not installed yet, puts the
// interceptor in place of the current handler.
void InstallerIntercepteurAssert();
// Empties the silenced sites and, when the interceptor is still the current
// handler, puts back the one it replaced.
void EnleverIntercepteurAssert();
bool IntercepteurAssertInstalle();

// What the report mode does with a failed assertion: 0 continue, 1 break into
// the debugger, 2 silence this site. The default reports and answers 0.
using TDialogueAssertion = Integer (*)(const String& ACaption, const String& ATexte, const String& AConfirmation);
void SetDialogueAssertion(TDialogueAssertion ADialogue);  // nullptr restores the default
Integer RapportAssertion(const String& ACaption, const String& ATexte, const String& AConfirmation);

bool DebogueurPresent();

}  // namespace core
