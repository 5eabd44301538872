#include "core/IntercepteurAssert.h"

#include "platform/ContexteProcessus.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "core/Listes.h"
#include "core/OptionsLibrairies.h"
#include "core/Traceur.h"
#include "platform/Texte.h"

namespace core {

namespace {

TAssertErrorProc gAssertErrorProc = &AssertionStandard;

struct TEtatIntercepteur {
  TAssertErrorProc FPrecedent = nullptr;  // nullptr while not installed
  TEMPLATE_ENSEMBLE<uintptr_t> FIgnorees;  // sites silenced for the run
  TDialogueAssertion FDialogue = nullptr;
};
TEtatIntercepteur& Etat() {
  static TEtatIntercepteur etat;
  return etat;
}

// A reset removes the interceptor and any installed assertion handler.
const platform::EnregistrementEtat GEnregistrement("core.IntercepteurAssert", [] {
  Etat() = TEtatIntercepteur{};
  gAssertErrorProc = &AssertionStandard;
});

String Nombre(Integer n) { return platform::Utf8VersUtf16(std::to_string(n)); }

bool EstVideApresTrim(const String& s) {
  for (char16_t c : s)
    if (c > u' ') return false;
  return true;
}

void PointArret() {
  if (DebogueurPresent()) std::raise(SIGTRAP);
}

void IntercepteurAssert(const String& AMessage, const String& AFichier, Integer ALigne, const void* AAdresse) {
  auto& etat = Etat();
  switch (OptionsLibrairies().assertions.asm_int_3) {
    case TypeOptionAssert::cAssertStd:
      (etat.FPrecedent ? etat.FPrecedent : &AssertionStandard)(AMessage, AFichier, ALigne, AAdresse);
      return;
    case TypeOptionAssert::cAssertAsmInt3:
      PointArret();
      return;
    case TypeOptionAssert::cAssertDialogue:
      break;
  }
  const auto adresse = reinterpret_cast<uintptr_t>(AAdresse);
  if (etat.FIgnorees.Count() > 0 && etat.FIgnorees.Contient(adresse)) return;
  if (DebogueurPresent()) {
    const String texte = u"Assertion non valide " + AFichier + u"(" + Nombre(ALigne) + u") :" + AMessage;
    std::fprintf(stderr, "%s\n", platform::Utf16VersUtf8(texte).c_str());
  }
  const size_t barre = AFichier.find_last_of(u"/\\");
  const String ou = (barre == String::npos ? AFichier : AFichier.substr(barre + 1)) + u" (ligne " + Nombre(ALigne) + u")";
  const bool sansMessage = EstVideApresTrim(AMessage);
  const String montre = sansMessage ? String(u"(Aucun message)") : AMessage;
  const String caption = (!sansMessage && AMessage == kEchecAssertion) ? AMessage : u"Assertion non valide : " + ou;
  const String texte = ou + u"\r\n\r\n" + montre;
  const String confirmation = u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n" + AFichier +
                              u"\r\nLigne : " + Nombre(ALigne);
  const Integer reponse = (etat.FDialogue ? etat.FDialogue : &RapportAssertion)(caption, texte, confirmation);
  if (reponse == 2)
    etat.FIgnorees.Ajouter(adresse);
  else if (reponse == 1)
    PointArret();
}

}  // namespace

TAssertErrorProc GetAssertErrorProc() { return gAssertErrorProc; }

void SetAssertErrorProc(TAssertErrorProc AProc) { gAssertErrorProc = AProc ? AProc : &AssertionStandard; }

void AssertionStandard(const String& AMessage, const String& AFichier, Integer ALigne, const void*) {
  throw EAssertionFailed(platform::Utf16VersUtf8(AMessage + u" (" + AFichier + u", ligne " + Nombre(ALigne) + u")"));
}

void Assertion(const String& AMessage, const char* AFichier, Integer ALigne, const void* AAdresse) {
  gAssertErrorProc(AMessage, platform::Utf8VersUtf16(AFichier ? AFichier : ""), ALigne, AAdresse);
}

void InstallerIntercepteurAssert() {
  auto& etat = Etat();
  etat.FIgnorees.Vider();
  if (gAssertErrorProc == &IntercepteurAssert) return;
  etat.FPrecedent = gAssertErrorProc;
  gAssertErrorProc = &IntercepteurAssert;
}

void EnleverIntercepteurAssert() {
  auto& etat = Etat();
  etat.FIgnorees.Vider();
  if (gAssertErrorProc == &IntercepteurAssert) gAssertErrorProc = etat.FPrecedent ? etat.FPrecedent : &AssertionStandard;
  etat.FPrecedent = nullptr;
}

bool IntercepteurAssertInstalle() { return gAssertErrorProc == &IntercepteurAssert; }

void SetDialogueAssertion(TDialogueAssertion ADialogue) { Etat().FDialogue = ADialogue; }

Integer RapportAssertion(const String& ACaption, const String& ATexte, const String&) {
  String rapport = ACaption + u"\r\n" + ATexte;
  std::fprintf(stderr, "%s\n", platform::Utf16VersUtf8(rapport).c_str());
  GetTraceurParDefaut()->TracerChaine(rapport);
  return 0;
}

bool DebogueurPresent() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("TracerPid:", 0) == 0) return std::strtol(ligne.c_str() + 10, nullptr, 10) != 0;
  return false;
}

}  // namespace core
