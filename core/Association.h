#pragma once
// Two-way associations: unique keys mapped to values, kept in key order and,
// optionally, in (value, key) order for the inverse lookup. Couples live in
// slots that never move; the two indexes hold 32-bit slot numbers, so adding
// or removing a couple shifts only those numbers. Freed slots are reused
// last-freed first. Every array grows by steps of 20.
//
// Walks use cursors kept inside the object (one per kind of walk). An
// association that owns its values hands each value leaving it to
// DetruireValeur; without the inverse lookup it must not hold the same object
// under two keys.
#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/Bissection.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

// Orders used by the associations: strings by UTF-16 code unit (unsigned,
// case-sensitive, a proper prefix first), numbers by value, pointers by address.
template <typename T>
inline int ComparerAssoc(const T& a, const T& b) {
  if constexpr (std::is_pointer_v<T>) {
    const auto pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

template <typename K, typename V>
class _TEMPLATE_ASSOC : public TObjetInterfacable {
 public:
  struct TypeCouple {
    K Cle{};
    V Valeur{};
  };
  // Returning true stops the walk.
  using _TEMPLATE_METHODE_PARCOURS = std::function<bool(const K& ACle, const V& AValeur, void* AParam)>;

  _TEMPLATE_ASSOC(const V& ADefaut, bool ALibererValeurs, bool AAvecLookupInverse)
      : TObjetInterfacable(false),
        FLibererValeurs(ALibererValeurs),
        FAvecLookupInverse(AAvecLookupInverse),
        FDefautPourCleAbsente(ADefaut) {}
  // Classes that free their values call Vider in their own destructor, while
  // their DetruireValeur still exists.
  ~_TEMPLATE_ASSOC() override = default;

  const V& Defaut() const { return FDefautPourCleAbsente; }
  bool LibererValeurs() const { return FLibererValeurs; }
  bool AvecLookupInverse() const { return FAvecLookupInverse; }
  // Takes effect only while the association is empty.
  void SetLibererValeurs(bool Value) {
    if (FNbAssocsIndexees == 0) FLibererValeurs = Value;
  }

  // --- keys and values ---
  V GetValeur(const K& ACle) const {
    Integer p;
    return ChercherPositionCle(ACle, p) ? Couple(FIndexParCle[p]).Valeur : FDefautPourCleAbsente;
  }

  // The default value removes the key; replacing a value leaves the old one
  // with the caller (it is not given to DetruireValeur).
  void SetValeur(const K& ACle, const V& AValeur) {
    Integer p;
    const bool present = ChercherPositionCle(ACle, p);
    if (EstDefaut(AValeur)) {
      if (present) SupprimerEnPosition(p, true);
    } else if (!present) {
      AjouterEnPosition(p, ACle, AValeur);
    } else if (ComparerAssoc(Couple(FIndexParCle[p]).Valeur, AValeur) != 0) {
      RemplacerEnPosition(p, AValeur);
    }
  }

  bool CleEstPresente(const K& ACle) const {
    Integer p;
    return ChercherPositionCle(ACle, p);
  }
  Integer IndexOf(const K& ACle) const {
    Integer p;
    return ChercherPositionCle(ACle, p) ? p : -1;
  }
  // Out of range gives an empty key.
  K NiemeCle(Integer AIndice) const {
    if (AIndice < 0 || AIndice >= FNbAssocsIndexees) return K{};
    return Couple(FIndexParCle[AIndice]).Cle;
  }
  Integer NombreCles() const { return FNbAssocsIndexees; }

  // The smallest key holding the value. A string ACle is emptied first.
  bool ValeurEstPresente(const V& AValeur, K& ACle) const {
    ViderSiChaine(ACle);
    Integer q;
    if (!ChercherPositionValeur(AValeur, q)) return false;
    ACle = Couple(FIndexParValeur[q]).Cle;
    return true;
  }

  // Present key: that key. Absent key: the greatest key below it, when any.
  bool ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const {
    Integer p;
    if (ChercherPositionCle(ACleCherchee, p)) {
      ACleInferieureOuEgale = ACleCherchee;
      return true;
    }
    if (p == 0) return false;
    ACleInferieureOuEgale = Couple(FIndexParCle[p - 1]).Cle;
    return true;
  }

  // Removes (ACle, AValeur) without giving the value to DetruireValeur.
  bool DetacherAssociation(const K& ACle, const V& AValeur) {
    Integer p;
    if (!ChercherPositionCle(ACle, p) || ComparerAssoc(Couple(FIndexParCle[p]).Valeur, AValeur) != 0) return false;
    SupprimerEnPosition(p, false);
    return true;
  }

  void Vider() {
    if (FLibererValeurs) {
      if (FAvecLookupInverse) {
        // Each distinct value once: an object may sit under several keys.
        for (Integer q = 0; q < FNbAssocsIndexees; ++q) {
          V& v = Couple(FIndexParValeur[q]).Valeur;
          if (q > 0 && ComparerAssoc(Couple(FIndexParValeur[q - 1]).Valeur, v) == 0) continue;
          V copie = v;
          if (!EstDefaut(copie)) DetruireValeur(copie);
        }
      } else {
        for (Integer s = 0; s < FNbAssocs; ++s) {
          V copie = FAssocs[s].Valeur;
          if (!EstDefaut(copie)) DetruireValeur(copie);
        }
      }
    }
    // Slots keep their storage but no stale value.
    for (Integer s = 0; s < FNbAssocs; ++s) FAssocs[s] = TypeCouple{K{}, FDefautPourCleAbsente};
    FNbAssocsIndexees = 0;
    FNbAssocs = 0;
    FNbMarques = 0;
    FCouranteParCle = FCouranteParValeur = FCouranteParCleEtValeur = FCouranteParValeurEtCle = -1;
  }

  // Copies the couples of ASource (values as references). The copy never
  // becomes a second owner of the copied values: when it owned its values,
  // it stops owning them once something was copied.
  void Assign(const _TEMPLATE_ASSOC& ASource) {
    if (&ASource == this) return;
    Vider();
    FAssocs = ASource.FAssocs;
    FTrous = ASource.FTrous;
    FIndexParCle = ASource.FIndexParCle;
    FIndexParValeur = ASource.FIndexParValeur;
    FNbAssocs = ASource.FNbAssocs;
    FNbAssocsIndexees = ASource.FNbAssocsIndexees;
    if (!FAvecLookupInverse) {
      FIndexParValeur.clear();
    } else if (!ASource.FAvecLookupInverse) {
      ReconstruireIndexParValeur();
    }
    if (FNbAssocsIndexees > 0) FLibererValeurs = false;
  }

  // Merges ASource in, key by key, stopping at the first key present here
  // with another value. When both sides own their values, the couples added
  // here are detached from ASource, so each object keeps a single owner.
  bool Fusionner(_TEMPLATE_ASSOC& ASource) {
    if (&ASource == this) return true;
    if (ComparerAssoc(FDefautPourCleAbsente, ASource.FDefautPourCleAbsente) != 0) return false;
    const bool transferer = FLibererValeurs && ASource.FLibererValeurs;
    std::vector<TypeCouple> ajoutes;
    bool complet = true;
    for (Integer i = 0; i < ASource.FNbAssocsIndexees; ++i) {
      const TypeCouple& c = ASource.Couple(ASource.FIndexParCle[i]);
      Integer p;
      if (!ChercherPositionCle(c.Cle, p)) {
        AjouterEnPosition(p, c.Cle, c.Valeur);
        if (transferer) ajoutes.push_back(c);
      } else if (ComparerAssoc(Couple(FIndexParCle[p]).Valeur, c.Valeur) != 0) {
        complet = false;
        break;
      }
    }
    for (const TypeCouple& c : ajoutes) ASource.DetacherAssociation(c.Cle, c.Valeur);
    return complet;
  }

  // --- walks in key order ---
  bool PremiereCle(K& ACle) {
    FCouranteParCle = -1;
    return CleSuivante(ACle);
  }
  bool CleSuivante(K& ACle) {
    V v;
    return AvancerParCle(ACle, v);
  }
  bool PremierCoupleParCle(K& ACle, V& AValeur) {
    FCouranteParCle = -1;
    return AvancerParCle(ACle, AValeur);
  }
  bool CoupleSuivantParCle(K& ACle, V& AValeur) { return AvancerParCle(ACle, AValeur); }

  // --- walks in value order (inverse lookup only) ---
  bool PremiereValeur(V& AValeur) {
    ViderSiChaine(AValeur);
    FCouranteParValeur = -1;
    if (!FAvecLookupInverse || FNbAssocsIndexees == 0) return false;
    FCouranteParValeur = 0;
    AValeur = Couple(FIndexParValeur[0]).Valeur;
    return true;
  }
  // Each distinct value once; needs a preceding PremiereValeur.
  bool ValeurSuivante(V& AValeur) {
    ViderSiChaine(AValeur);
    if (!FAvecLookupInverse || FCouranteParValeur < 0 || FCouranteParValeur >= FNbAssocsIndexees) {
      FCouranteParValeur = -1;
      return false;
    }
    const V courante = Couple(FIndexParValeur[FCouranteParValeur]).Valeur;
    Integer q = FCouranteParValeur + 1;
    while (q < FNbAssocsIndexees && ComparerAssoc(Couple(FIndexParValeur[q]).Valeur, courante) == 0) ++q;
    if (q >= FNbAssocsIndexees) {
      FCouranteParValeur = -1;
      return false;
    }
    FCouranteParValeur = q;
    AValeur = Couple(FIndexParValeur[q]).Valeur;
    return true;
  }
  bool PremierCoupleParValeur(K& ACle, V& AValeur) {
    FCouranteParValeur = -1;
    return CoupleSuivantParValeur(ACle, AValeur);
  }
  bool CoupleSuivantParValeur(K& ACle, V& AValeur) {
    ViderSiChaine(ACle);
    ViderSiChaine(AValeur);
    const Integer q = FCouranteParValeur + 1;
    if (!FAvecLookupInverse || q >= FNbAssocsIndexees) {
      FCouranteParValeur = -1;
      return false;
    }
    FCouranteParValeur = q;
    const TypeCouple& c = Couple(FIndexParValeur[q]);
    ACle = c.Cle;
    AValeur = c.Valeur;
    return true;
  }

  // --- the value of one key (keys being unique, the next step ends) ---
  bool PremiereValeurPourCle(const K& ACle, V& AValeur) {
    ViderSiChaine(AValeur);
    Integer p;
    if (!ChercherPositionCle(ACle, p)) {
      FCouranteParCleEtValeur = -1;
      return false;
    }
    FCouranteParCleEtValeur = p;
    AValeur = Couple(FIndexParCle[p]).Valeur;
    return true;
  }
  bool ValeurSuivantePourCle(const K& ACle, V& AValeur) {
    if (FCouranteParCleEtValeur < 0) return PremiereValeurPourCle(ACle, AValeur);
    ViderSiChaine(AValeur);
    FCouranteParCleEtValeur = -1;
    return false;
  }

  // --- the keys holding one value, increasing ---
  bool PremiereClePourValeur(const V& AValeur, K& ACle) {
    ViderSiChaine(ACle);
    Integer q;
    if (!ChercherPositionValeur(AValeur, q)) {
      FCouranteParValeurEtCle = -1;
      return false;
    }
    FCouranteParValeurEtCle = q;
    ACle = Couple(FIndexParValeur[q]).Cle;
    return true;
  }
  bool CleSuivantePourValeur(const V& AValeur, K& ACle) {
    if (FCouranteParValeurEtCle < 0) return PremiereClePourValeur(AValeur, ACle);
    ViderSiChaine(ACle);
    const Integer q = FCouranteParValeurEtCle + 1;
    if (!FAvecLookupInverse || q >= FNbAssocsIndexees ||
        ComparerAssoc(Couple(FIndexParValeur[q]).Valeur, AValeur) != 0) {
      FCouranteParValeurEtCle = -1;
      return false;
    }
    FCouranteParValeurEtCle = q;
    ACle = Couple(FIndexParValeur[q]).Cle;
    return true;
  }

  void BreakParcoursParCle() { FCouranteParCle = FCouranteParValeurEtCle = -1; }
  void BreakParcoursParValeur() { FCouranteParValeur = FCouranteParCleEtValeur = -1; }

  // Callback walks; the count is read once, and a callback that removes
  // couples ends the walk early rather than reading past the live ones.
  bool ParcourirParCles(const _TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, void* AParam) {
    return Parcourir(FIndexParCle, AFaireCeQuIlFaut, AParam);
  }
  bool ParcourirParValeurs(const _TEMPLATE_METHODE_PARCOURS& AFaireCeQuIlFaut, void* AParam) {
    if (!FAvecLookupInverse) return false;
    return Parcourir(FIndexParValeur, AFaireCeQuIlFaut, AParam);
  }

  // --- marks: collect during a walk, remove afterwards ---
  void MarquerAssoc(const K& ACle, const V& AValeur) {
    if (FNbMarques >= static_cast<Integer>(FMarques.size())) FMarques.resize(FMarques.size() + kPas);
    FMarques[FNbMarques++] = TypeCouple{ACle, AValeur};
  }
  Integer SupprimerAssocsMarquees() {
    Integer total = 0;
    for (Integer m = 0; m < FNbMarques; ++m) {
      const TypeCouple marque = FMarques[m];
      Integer p;
      if (!ChercherPositionCle(marque.Cle, p)) continue;
      if (EstDefaut(marque.Valeur) || ComparerAssoc(Couple(FIndexParCle[p]).Valeur, marque.Valeur) == 0) {
        SupprimerEnPosition(p, true);
        ++total;
      }
    }
    AnnulerMarques();
    return total;
  }
  void AnnulerMarques() {
    for (Integer m = 0; m < FNbMarques; ++m) FMarques[m] = TypeCouple{K{}, FDefautPourCleAbsente};
    FNbMarques = 0;
  }

  // Introspection for the tests of slot reuse.
  Integer NombreSlots() const { return FNbAssocs; }

 protected:
  // Called for a value that leaves an association owning its values.
  virtual void DetruireValeur(V& /*AValeur*/) {}

 private:
  static constexpr size_t kPas = 20;

  TypeCouple& Couple(Integer slot) { return FAssocs[static_cast<size_t>(slot)]; }
  const TypeCouple& Couple(Integer slot) const { return FAssocs[static_cast<size_t>(slot)]; }
  bool EstDefaut(const V& v) const { return ComparerAssoc(v, FDefautPourCleAbsente) == 0; }
  template <typename T>
  static void ViderSiChaine(T& x) {
    if constexpr (std::is_same_v<T, String>) x.clear();
  }

  // Bisection by key; when absent APos is where the key belongs.
  bool ChercherPositionCle(const K& ACle, Integer& APos) const {
    return Bissection(
        FNbAssocsIndexees, [&](Integer i) { return ComparerAssoc(ACle, Couple(FIndexParCle[i]).Cle); }, APos);
  }
  // Bisection by values only, run to the end: lands on the first couple
  // holding the value.
  bool ChercherPositionValeur(const V& AValeur, Integer& APos) const {
    APos = 0;
    if (!FAvecLookupInverse) return false;
    return Bissection<true>(
        FNbAssocsIndexees, [&](Integer i) { return ComparerAssoc(AValeur, Couple(FIndexParValeur[i]).Valeur); },
        APos);
  }
  // Bisection over the value index by (value, key).
  bool ChercherPositionCoupleParValeur(const K& ACle, const V& AValeur, Integer& APos) const {
    return Bissection(
        FNbAssocsIndexees,
        [&](Integer i) {
          const TypeCouple& c = Couple(FIndexParValeur[i]);
          const int r = ComparerAssoc(AValeur, c.Valeur);
          return r != 0 ? r : ComparerAssoc(ACle, c.Cle);
        },
        APos);
  }

  static void InsererIndex(std::vector<Integer>& AIndex, Integer ANombre, Integer APos, Integer ASlot) {
    if (ANombre >= static_cast<Integer>(AIndex.size())) AIndex.resize(AIndex.size() + kPas);
    for (Integer i = ANombre; i > APos; --i) AIndex[i] = AIndex[i - 1];
    AIndex[APos] = ASlot;
  }
  static void SupprimerIndex(std::vector<Integer>& AIndex, Integer ANombre, Integer APos) {
    for (Integer i = APos; i + 1 < ANombre; ++i) AIndex[i] = AIndex[i + 1];
  }

  void AjouterEnPosition(Integer p, const K& ACle, const V& AValeur) {
    Integer slot;
    if (FNbAssocs == FNbAssocsIndexees) {
      slot = FNbAssocs;
      if (FNbAssocs >= static_cast<Integer>(FAssocs.size())) FAssocs.resize(FAssocs.size() + kPas);
      ++FNbAssocs;
    } else {
      slot = FTrous[FNbAssocs - FNbAssocsIndexees - 1];
    }
    Couple(slot) = TypeCouple{ACle, AValeur};
    Integer q = 0;
    if (FAvecLookupInverse) ChercherPositionCoupleParValeur(ACle, AValeur, q);
    InsererIndex(FIndexParCle, FNbAssocsIndexees, p, slot);
    if (FAvecLookupInverse) InsererIndex(FIndexParValeur, FNbAssocsIndexees, q, slot);
    ++FNbAssocsIndexees;
  }

  void SupprimerEnPosition(Integer p, bool ADetruire) {
    const Integer slot = FIndexParCle[p];
    TypeCouple& c = Couple(slot);
    if (FAvecLookupInverse) {
      Integer q;
      if (ChercherPositionCoupleParValeur(c.Cle, c.Valeur, q)) SupprimerIndex(FIndexParValeur, FNbAssocsIndexees, q);
    }
    SupprimerIndex(FIndexParCle, FNbAssocsIndexees, p);
    --FNbAssocsIndexees;
    V gardee = c.Valeur;
    c = TypeCouple{K{}, FDefautPourCleAbsente};
    const Integer trou = FNbAssocs - FNbAssocsIndexees - 1;
    if (trou >= static_cast<Integer>(FTrous.size())) FTrous.resize(FTrous.size() + kPas);
    FTrous[trou] = slot;
    if (ADetruire && FLibererValeurs && !EstDefaut(gardee)) {
      K inutile{};
      if (!(FAvecLookupInverse && ValeurEstPresente(gardee, inutile))) DetruireValeur(gardee);
    }
  }

  void RemplacerEnPosition(Integer p, const V& AValeur) {
    const Integer slot = FIndexParCle[p];
    TypeCouple& c = Couple(slot);
    if (FAvecLookupInverse) {
      Integer q;
      if (ChercherPositionCoupleParValeur(c.Cle, c.Valeur, q)) SupprimerIndex(FIndexParValeur, FNbAssocsIndexees, q);
      c.Valeur = AValeur;
      --FNbAssocsIndexees;  // the value index holds one entry less meanwhile
      ChercherPositionCoupleParValeur(c.Cle, AValeur, q);
      InsererIndex(FIndexParValeur, FNbAssocsIndexees, q, slot);
      ++FNbAssocsIndexees;
    } else {
      c.Valeur = AValeur;
    }
  }

  void ReconstruireIndexParValeur() {
    FIndexParValeur.assign(FIndexParCle.begin(), FIndexParCle.end());
    std::sort(FIndexParValeur.begin(), FIndexParValeur.begin() + FNbAssocsIndexees, [this](Integer a, Integer b) {
      const int r = ComparerAssoc(Couple(a).Valeur, Couple(b).Valeur);
      return r != 0 ? r < 0 : ComparerAssoc(Couple(a).Cle, Couple(b).Cle) < 0;
    });
  }

  bool AvancerParCle(K& ACle, V& AValeur) {
    ViderSiChaine(ACle);
    ViderSiChaine(AValeur);
    const Integer p = FCouranteParCle + 1;
    if (p >= FNbAssocsIndexees) {
      FCouranteParCle = -1;
      return false;
    }
    FCouranteParCle = p;
    const TypeCouple& c = Couple(FIndexParCle[p]);
    ACle = c.Cle;
    AValeur = c.Valeur;
    return true;
  }

  bool Parcourir(const std::vector<Integer>& AIndex, const _TEMPLATE_METHODE_PARCOURS& AFaire, void* AParam) {
    const Integer n = FNbAssocsIndexees;
    for (Integer i = 0; i < n && i < FNbAssocsIndexees; ++i) {
      const TypeCouple c = Couple(AIndex[i]);
      if (AFaire(c.Cle, c.Valeur, AParam)) return true;
    }
    return false;
  }

  std::vector<TypeCouple> FAssocs;
  std::vector<TypeCouple> FMarques;
  std::vector<Integer> FTrous;
  std::vector<Integer> FIndexParCle;
  std::vector<Integer> FIndexParValeur;
  Integer FNbAssocs = 0;
  Integer FNbAssocsIndexees = 0;
  Integer FCouranteParCle = -1;
  Integer FNbMarques = 0;
  Integer FCouranteParValeur = -1;
  Integer FCouranteParCleEtValeur = -1;
  Integer FCouranteParValeurEtCle = -1;
  bool FLibererValeurs;
  bool FAvecLookupInverse;
  V FDefautPourCleAbsente;
};

class TAssociationStringCardinal : public _TEMPLATE_ASSOC<String, Cardinal> {
 public:
  explicit TAssociationStringCardinal(Cardinal ADefaut = 0, bool AAvecLookupInverse = false)
      : _TEMPLATE_ASSOC(ADefaut, false, AAvecLookupInverse) {}
};

class TAssociationCardinalCardinal : public _TEMPLATE_ASSOC<Cardinal, Cardinal> {
 public:
  explicit TAssociationCardinalCardinal(Cardinal ADefaut = 0, bool AAvecLookupInverse = false)
      : _TEMPLATE_ASSOC(ADefaut, false, AAvecLookupInverse) {}
};

class TAssociationCardinalString : public _TEMPLATE_ASSOC<Cardinal, String> {
 public:
  explicit TAssociationCardinalString(const String& ADefaut = String(), bool AAvecLookupInverse = false)
      : _TEMPLATE_ASSOC(ADefaut, false, AAvecLookupInverse) {}
};

class TAssociationIntegerInteger : public _TEMPLATE_ASSOC<Integer, Integer> {
 public:
  explicit TAssociationIntegerInteger(Integer ADefaut = 0, bool AAvecLookupInverse = false)
      : _TEMPLATE_ASSOC(ADefaut, false, AAvecLookupInverse) {}
};

// Object values compared by address; the association frees the objects it
// owns when they leave it.
class TAssociationStringObject : public _TEMPLATE_ASSOC<String, TObject*> {
 public:
  explicit TAssociationStringObject(bool ALibererValeurs = false, bool AAvecLookupInverse = false)
      : _TEMPLATE_ASSOC(nullptr, ALibererValeurs, AAvecLookupInverse) {}
  ~TAssociationStringObject() override { Vider(); }

 protected:
  void DetruireValeur(TObject*& AValeur) override {
    Liberer(AValeur);
    AValeur = nullptr;
  }
};

class TAssociationCardinalObjet : public _TEMPLATE_ASSOC<Cardinal, TObject*> {
 public:
  explicit TAssociationCardinalObjet(bool ATientObjets = false, bool ALookupInverse = false)
      : _TEMPLATE_ASSOC(nullptr, ATientObjets, ALookupInverse) {}
  ~TAssociationCardinalObjet() override { Vider(); }

 protected:
  void DetruireValeur(TObject*& AValeur) override {
    Liberer(AValeur);
    AValeur = nullptr;
  }
};

}  // namespace core
