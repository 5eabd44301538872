#pragma once
// The steps every setter of a parameter set takes.
//
// A single value: an equal value changes nothing; otherwise back the set up
// in the open transaction, store, run what follows the store (a
// recomputation), and hand the command's entries to the persistence unless
// the set is handled locally. The entries are built only when sent, from the
// stored values.
//
// A composite value: one named entry per part that differs, in field order;
// none differs: nothing; otherwise back up, store the whole value and send
// those entries unless local. A set handled locally only counts the
// differing parts.
#include <string>
#include <utility>

#include "core/ChaineCourte.h"
#include "core/Parametres.h"
#include "core/ProprietesPubliees.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

struct TRienApresStockage {
  void operator()() const {}
};

template <class T, class E, class A = TRienApresStockage>
bool ModifierParametre(objectdb::TParametresBase& ASet, T& AChamp, const T& AValeur, core::Integer AIndex,
                       E AEntrees, A AApresStockage = {}) {
  if (AChamp == AValeur) return false;
  ASet.VerifierInitTransaction();
  AChamp = AValeur;
  AApresStockage();
  if (!ASet.GestionLocale()) ASet.NetModifier(AIndex, AEntrees(), false);
  return true;
}

// The entries of the differing parts of a composite value. A double part is
// a date-time (the composites hold no other reals). Frees what it did not
// hand over.
class TEntreesModifiees {
 public:
  explicit TEntreesModifiees(bool AConstruire) : FConstruire(AConstruire) {}
  TEntreesModifiees(const TEntreesModifiees&) = delete;
  TEntreesModifiees& operator=(const TEntreesModifiees&) = delete;

  template <class F>
  void Ajouter(F AFaire) {
    ++FNombre;
    if (FConstruire) FEntrees.push_back(AFaire());
  }
  template <class V>
  void Partie(const core::String& ANom, const V& AAncien, const V& ANouveau) {
    if (!(AAncien == ANouveau)) Ajouter([&] { return Entree(ANouveau, ANom); });
  }

  bool Vide() const { return FNombre == 0; }
  bool Construites() const { return FConstruire; }
  core::TCustomParametres Ceder() { return std::exchange(FEntrees, {}); }

  static core::TPossede<core::TCustomParametre> Entree(bool AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeBoolean(AValeur, ANom);
  }
  static core::TPossede<core::TCustomParametre> Entree(core::Cardinal AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeCardinal(AValeur, ANom);
  }
  static core::TPossede<core::TCustomParametre> Entree(core::Integer AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeInteger(AValeur, ANom);
  }
  static core::TPossede<core::TCustomParametre> Entree(const core::String& AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeChaine(AValeur, ANom);
  }
  static core::TPossede<core::TCustomParametre> Entree(double AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeDateTime(ANom, AValeur);
  }
  template <int N>
  static core::TPossede<core::TCustomParametre> Entree(const core::_TYPE_CHAINE_COURTE<N>& AValeur, const core::String& ANom) {
    return objectdb::TParametresBase::MakeChaine(AValeur.VersChaine(), ANom);
  }

 private:
  core::TCustomParametres FEntrees;
  int FNombre = 0;
  bool FConstruire;
};

template <class T, class D, class A = TRienApresStockage>
bool ModifierParties(objectdb::TParametresBase& ASet, T& AChamp, const T& AValeur, core::Integer AIndex,
                     D ADifferences, A AApresStockage = {}) {
  TEntreesModifiees entrees(!ASet.GestionLocale());
  ADifferences(entrees);
  if (entrees.Vide()) return false;
  ASet.VerifierInitTransaction();
  AChamp = AValeur;
  AApresStockage();
  if (entrees.Construites()) ASet.NetModifier(AIndex, entrees.Ceder(), false);
  return true;
}

// A received part: overwritten when its entry is present, kept otherwise.
// An entry of another kind raises std::bad_cast before anything is stored.
inline void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom, bool& AValeur) {
  AParametres.TryGetBoolean(ANom, AValeur);
}
inline void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom,
                       core::Cardinal& AValeur) {
  AParametres.TryGetCardinal(ANom, AValeur);
}
inline void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom,
                       core::Integer& AValeur) {
  AParametres.TryGetInteger(ANom, AValeur);
}
inline void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom,
                       core::String& AValeur) {
  AParametres.TryGetChaine(ANom, AValeur);
}
inline void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom, double& AValeur) {
  AParametres.TryGetDateTime(ANom, AValeur);
}

// A composite described by its parts: AParties(A, B, f) calls f(name, part
// of A, part of B) for each part, in field order.
template <class T, class P>
bool ModifierComposite(objectdb::TParametresBase& ASet, T& AChamp, const T& AValeur, core::Integer AIndex,
                       P AParties) {
  return ModifierParties(ASet, AChamp, AValeur, AIndex, [&](TEntreesModifiees& e) {
    AParties(AChamp, AValeur, [&](const core::String& nom, const auto& a, const auto& n) { e.Partie(nom, a, n); });
  });
}

// A received composite: the stored value with each present part overwritten.
template <class T, class P>
T LireComposite(const T& AStocke, const core::TDictionnaireParametres& AParametres, P AParties) {
  T v = AStocke;
  AParties(v, v, [&](const core::String& nom, auto&, auto& n) { LirePartie(AParametres, nom, n); });
  return v;
}

// A short string takes the received text cut to its capacity.
template <int N>
void LirePartie(const core::TDictionnaireParametres& AParametres, const core::String& ANom,
                core::_TYPE_CHAINE_COURTE<N>& AValeur) {
  core::String s;
  if (AParametres.TryGetChaine(ANom, s)) AValeur = core::_TYPE_CHAINE_COURTE<N>(s);
}

// Entry names numbered the way the commands name them: "App2", "H0S5".
inline core::String NomNumerote(core::StringView APrefixe, core::Integer ANumero) {
  const std::string n = std::to_string(ANumero);
  core::String r(APrefixe);
  r.append(n.begin(), n.end());
  return r;
}
inline core::String NomNumerote(core::StringView APrefixe, core::Integer ANumero, core::StringView ASeparateur,
                                core::Integer ANumero2) {
  core::String r = NomNumerote(APrefixe, ANumero);
  r += ASeparateur;
  const std::string n = std::to_string(ANumero2);
  r.append(n.begin(), n.end());
  return r;
}

// Tells the base's publisher that a field changed, local set or not.
inline void NotifierApresModification(objectdb::TParametresBase& ASet, void* AChamp, const core::String& ACle) {
  if (auto* p = ASet.Publisher())
    p->NotifierParametreBase(&ASet, objectdb::TypeOperation::cNotifApresModification, AChamp, ACle);
}

}  // namespace model::params
