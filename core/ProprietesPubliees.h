#pragma once
// Three small registries consulted by name:
//  - the published properties of a class (TListeProprietesPubliees), whose
//    positions are those of the typed parameters of a serializable object;
//    a property can be pinned to a position with an index number, leaving
//    empty places before it;
//  - the parameter dictionary (TDictionnaireParametres): named typed
//    parameters a modification command reads its values from;
//  - the converters dictionary (TDictionnaireConvertisseurs): translators
//    from old to new numbers registered while a base is read, and run once
//    the whole base is read.
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Association.h"
#include "core/DescriptionTypes.h"
#include "core/Listes.h"
#include "core/ObjetInterfacable.h"
#include "core/Parametres.h"
#include "core/Resultat.h"
#include "core/Traceur.h"

namespace core {

class TProprietePubliee : public TObjetInterfacable, public virtual ITracable {
  QUORVEL_CLASSE(TProprietePubliee, void)

 public:
  TProprietePubliee(TClasse AClasseParente, const String& ALibelle, const String& ANomDuType, TTypeKind AType,
                    TClasse AClasse, bool AStockee);
  TProprietePubliee(TClasse AClasseParente, const TProprieteDescription& AInfosPropriete);

  const String& Libelle() const { return FLibelle; }
  void SetLibelle(const String& AValeur) { FLibelle = AValeur; }
  const String& NomDuType() const { return FNomDuType; }
  void SetNomDuType(const String& AValeur) { FNomDuType = AValeur; }
  TTypeKind LeType() const { return FType; }
  void SetLeType(TTypeKind AValeur) { FType = AValeur; }
  TClasse Classe() const { return FClasse; }
  void SetClasse(TClasse AValeur) { FClasse = AValeur; }
  bool Stockee() const { return FStockee; }
  void SetStockee(bool AValeur) { FStockee = AValeur; }
  TClasse ClasseParente() const { return FClasseParente; }

  // Checks of an existing element against a property: they check nothing.
  void Verifier(const String&, const String&, TTypeKind, TClasse) const {}
  void Verifier(const TProprieteDescription&) const {}

  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(bool, TCustomTraceur*) override { return String(); }
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  bool FTraceActive = true;
  TClasse FClasseParente;
  String FLibelle;
  String FNomDuType;
  TTypeKind FType;
  TClasse FClasse;
  bool FStockee;
};

// Index numbers of published properties ("property B index 3"): declared
// beside the class, by property name.
class TIndexProprietes : public TClasseNonInstanciable {
 public:
  static void Declarer(TClasse AClasse, const String& ANomPropriete, Integer AIndex);
  // -1 when the property carries no index number.
  static Integer IndexDe(TClasse AClasse, const String& ANomPropriete);
};

class TListeProprietesPubliees : public TObject {
 public:
  using TFabriqueElement = std::unique_ptr<TProprietePubliee, TLibereur> (*)(TClasse, const TProprieteDescription*);

  // The properties of AClasseParente (nil: an empty list), ancestors' first,
  // in declaration order. AFabrique makes the elements (nil: TProprietePubliee).
  explicit TListeProprietesPubliees(TClasse AClasseParente, TFabriqueElement AFabrique = nullptr);

  TClasse ClasseParente() const { return FClasseParente; }
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TProprietePubliee* operator[](Integer AIndex) const { return FItems.at(static_cast<size_t>(AIndex)).get(); }
  // An empty element (no name, unknown kind, not stored); its index.
  Integer AjouterProprieteVide();

 private:
  TClasse FClasseParente;
  TFabriqueElement FFabrique;
  std::vector<std::unique_ptr<TProprietePubliee, TLibereur>> FItems;
};

// Raised by the Get operations for an absent name, carrying the error
// "Nom de paramètres inconnu".
class EParametreInconnu : public EResultat {
  QUORVEL_CLASSE(EParametreInconnu, EResultat)

 public:
  EParametreInconnu();
  EParametreInconnu(const EParametreInconnu&) = default;
};

// Names compared exactly; created owning its parameters by its owner.
class TDictionnaireParametres : public TAssociationStringObject {
 public:
  explicit TDictionnaireParametres(bool ALibererValeurs = true, bool AAvecLookupInverse = false)
      : TAssociationStringObject(ALibererValeurs, AAvecLookupInverse) {}

  TCustomParametre* GetParametre(const String& ANomParametre) const;

  // A present parameter of another kind raises std::bad_cast.
  bool TryGetBoolean(const String& ANom, bool& AValeur) const { return TryGet<TParametreBooleen>(ANom, AValeur); }
  bool TryGetInteger(const String& ANom, Integer& AValeur) const { return TryGet<TParametreInteger>(ANom, AValeur); }
  bool TryGetCardinal(const String& ANom, Cardinal& AValeur) const {
    return TryGet<TParametreCardinal>(ANom, AValeur);
  }
  bool TryGetChaine(const String& ANom, String& AValeur) const { return TryGet<TParametreString>(ANom, AValeur); }
  bool TryGetReal(const String& ANom, double& AValeur) const { return TryGet<TParametreReal>(ANom, AValeur); }
  bool TryGetDateTime(const String& ANom, TDateTime& AValeur) const {
    return TryGet<TParametreDateTime>(ANom, AValeur);
  }
  bool TryGetInt64(const String& ANom, Int64& AValeur) const { return TryGet<TParametreInt64>(ANom, AValeur); }
  bool TryGetDomaine(const String& ANom, TypeDomaine& AValeur) const {
    return TryGet<TParametreDomaine>(ANom, AValeur);
  }

  bool GetBoolean(const String& ANom) const { return Get<TParametreBooleen>(ANom); }
  Integer GetInteger(const String& ANom) const { return Get<TParametreInteger>(ANom); }
  Cardinal GetCardinal(const String& ANom) const { return Get<TParametreCardinal>(ANom); }
  String GetChaine(const String& ANom) const { return Get<TParametreString>(ANom); }
  double GetReal(const String& ANom) const { return Get<TParametreReal>(ANom); }
  TDateTime GetDateTime(const String& ANom) const { return Get<TParametreDateTime>(ANom); }
  Int64 GetInt64(const String& ANom) const { return Get<TParametreInt64>(ANom); }
  TypeDomaine GetDomaine(const String& ANom) const { return Get<TParametreDomaine>(ANom); }

 private:
  template <class P, class T>
  bool TryGet(const String& ANom, T& AValeur) const {
    TCustomParametre* p = GetParametre(ANom);
    if (!p) return false;
    AValeur = dynamic_cast<P&>(*p).Valeur();
    return true;
  }
  template <class P>
  typename P::T Get(const String& ANom) const {
    typename P::T v{};
    if (!TryGet<P>(ANom, v)) throw EParametreInconnu();
    return v;
  }
};

struct ITranslateurCardinal : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{358A3FD6-F4DD-4D9A-AE31-524E338B13A7}");
  virtual void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) = 0;
  virtual Cardinal Translater(Cardinal AAncienneValeur) = 0;
};

struct IConvertisseurPostLecture : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{6A3B7C8F-2DAA-4215-9293-DA0BCF316013}");
  virtual void ExecuterPostLecture() = 0;
};

// The dictionary's not-found error.
class EElementIntrouvable : public std::runtime_error {
 public:
  EElementIntrouvable() : std::runtime_error("Elément introuvable") {}
};

class TTranslateurCardinal : public TObjetInterfacable, public virtual ITranslateurCardinal {
 public:
  // Owned by the converters dictionary that registers it.
  TTranslateurCardinal() : TObjetInterfacable(false) {}

  // An old value already recorded raises EDoublonsNonAutorises.
  void AjouterTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur) override;
  void ModifierTranslation(Cardinal AAncienneValeur, Cardinal ANouvelleValeur);
  // 0 for 0 and for an old value never recorded.
  Cardinal Translater(Cardinal AAncienneValeur) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  std::map<Cardinal, Cardinal> FDictionnaire;
};

class TDictionnaireConvertisseurs : public TObject {
 public:
  TDictionnaireConvertisseurs() = default;

  // A name already present raises EDoublonsNonAutorises; takes ownership.
  // Add keeps the converter for lookups by name only; AjouterTranslateur
  // also lists it for the post-reading pass when it offers that interface.
  void Add(const String& ANom, std::unique_ptr<TObject, TLibereur> AConvertisseur);
  bool ContainsKey(const String& ANom) const { return FObjets.count(ANom) != 0; }
  void AjouterTranslateur(const String& ANom, std::unique_ptr<TObject, TLibereur> ATranslateur);
  void AjouterTranslateurCardinal(const String& ANom);
  TObject* Get(const String& ANom) const;
  // The name must be registered (EElementIntrouvable otherwise).
  void AjouterTranslation(const String& ANom, Cardinal AAncienneValeur, Cardinal ANouvelleValeur);
  Cardinal Translater(const String& ANom, Cardinal AAncienneValeur);
  // Runs the post-reading converters in registration order; one that fails
  // does not stop the others.
  void TraiterPostLecture();

 private:
  TObject* Existant(const String& ANom) const;
  std::map<String, std::unique_ptr<TObject, TLibereur>> FObjets;
  ListeString FListeConvertisseursPostLecture;
};

}  // namespace core
