#pragma once
// What the check lets pass.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ContexteProcessus.h"

#define PERMISE_MACRO() static int permiseMacro = 0

namespace core {

static int permiseFichier = 0;  // of the file, not of a function
namespace {
int permiseAnonyme[3] = {1'000, 2'000, 3};
}  // namespace

extern "C" {
static int permiseExterneC;
}

enum class TPermise { A, B };

class TPermiseClasse {
 public:
  static int permiseMembre;
  static inline thread_local bool permiseMembreLocal = false;
  static int PermiseFonction() { return permiseMembre; }
  static int PermiseAutre(int a, int b = 2);
  TPermiseClasse() : FA{1}, FB(2) {}

 private:
  int FA;
  int FB;
};

inline std::true_type TypeVrai() { return {}; }
struct TPermiseDerivee : decltype(TypeVrai()) {
  static int permiseMembreDerivee;
};

class TPermiseExterne {
 public:
  template <class T>
  struct TInterne : decltype(TypeVrai()) {
    static T permiseInterne;
  };
};

inline void AvecMacro() {
#define PERMISE_MACRO_LOCALE static int permiseMacroLocale = 0
}

inline const std::string& Textes() {
  static const std::string permiseConstante = "static int permiseChaine = 0;";
  static constexpr int permiseConstexpr = 3;
  static const char* const permisePointeur = R"({ static int permiseBrute; })";
  [[maybe_unused]] static const int permiseAttribut = 1;
  const static int permiseConstAvant = 2;
  static_assert(sizeof(int) >= 2);
  // static int permiseCommentaire = 0;
  /* static int permiseBloc = 0; */
  (void)static_cast<int>(permiseConstexpr);
  (void)permisePointeur;
  return permiseConstante;
}

inline std::vector<int>& EtatPermis() {
  static platform::EtatProcessus<std::vector<int>> permiseEtat("core.EtatPermis");
  return *permiseEtat;
}

inline int& CompteurPermis() {
  static int permiseRemise = 0;
  static const platform::EnregistrementEtat enregistrement("core.CompteurPermis", [] { permiseRemise = 0; });
  return permiseRemise;
}

inline int LocalePermise() {
  struct TLocale {
    static int PermiseLocale() { return 1; }
  };
  return TLocale::PermiseLocale();
}

}  // namespace core
