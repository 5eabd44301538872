#pragma once
// Typed parameters: small serializable objects holding one named value of a
// known kind. They carry the values of modification commands, the arguments
// of network orders and the published properties of serializable objects.
//
// Written form (complete policy): the temporary flag, the name, the
// ownership flag, the index, then the value as its kind's methods write it
// (the elements policy writes the value alone).
//
// Ownership: only the object kind ever frees its value, and only while
// LibererValeur is set. An object read from a stream belongs to the
// parameter that read it, whatever flag the stream carries; a copy made by
// Assign never owns the copied object.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ObjetSerialisable.h"
#include "core/ParametresMethodes.h"

namespace core {

struct IInstanciateurParametre;

class TCustomParametre : public TObjetSerialisable, public virtual ISerialisableElements {
  QUORVEL_CLASSE(TCustomParametre, TObjetSerialisable)

 public:
  explicit TCustomParametre(bool ADetacher = false) : TObjetSerialisable(ADetacher) {}
  // A parameter with its name (CreateParNom).
  explicit TCustomParametre(const String& ANom) : TObjetSerialisable(false), FNom(ANom) {}

  const String& Nom() const { return FNom; }
  void SetNom(const String& AValeur) { FNom = AValeur; }
  bool LibererValeur() const { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
  Integer IndiceParcours() const { return FIndiceParcours; }
  void SetIndiceParcours(Integer AValeur) { FIndiceParcours = AValeur; }

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Copies the name and the flag; a parameter of another kind raises
  // std::bad_cast.
  virtual void Assign(const TCustomParametre& ASrc);
  virtual TRef<IMetaInfo> MetaInfoTypeDonnee() const = 0;
  // "$" + address for objects and interfaces; the value text otherwise.
  virtual String TexteValeur() const = 0;

  // The registry entry of a parameter class, with its instanciators and
  // its link to the value kind (the first class declared for a kind wins).
  using TFabriqueParametre = TPossede<TCustomParametre> (*)(const String& ANom);
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(TClasse AClasse, TRef<IMetaInfo> ATypeDonnee,
                                                               TFabriqueParametre AFabrique);

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  // Object kinds decide their ownership from what they read, not from the
  // stream's flag.
  virtual bool GardeFlagLibererValeurLu() const { return true; }

  String FNom;
  bool FLibererValeur = false;
  Integer FIndiceParcours = 0;
};
// A list of parameters it owns: what a setter builds and hands on, what a
// command reads. Built in place from owned parameters, as in
// TCustomParametres{MakeCardinal(1), MakeChaine(u"x")}; moved, never copied.
class TCustomParametres : public std::vector<TPossede<TCustomParametre>> {
 public:
  TCustomParametres() = default;
  template <class... P>
    requires(sizeof...(P) > 0 && (std::is_convertible_v<P &&, TPossede<TCustomParametre>> && ...))
  TCustomParametres(P&&... AParametres) {  // NOLINT: implicit, so that {…} builds one
    reserve(sizeof...(P));
    (emplace_back(std::forward<P>(AParametres)), ...);
  }
  TCustomParametres(TCustomParametres&&) noexcept = default;
  TCustomParametres& operator=(TCustomParametres&&) noexcept = default;
};
using TParametresPossedes = TCustomParametres;

// One class per value kind (M: the kind's value methods).
template <class M, class Self>
class _PARAM_Classe : public TCustomParametre {
 public:
  using T = typename M::TypeValeur;

  explicit _PARAM_Classe(bool ADetacher = false) : TCustomParametre(ADetacher) {}
  explicit _PARAM_Classe(const String& ANom) : TCustomParametre(ANom) {}
  ~_PARAM_Classe() override { M::Vider(FValeur, FLibererValeur); }

  // A parameter made by value: no name, temporary. The calling thread's
  // collector holds it and frees it at its next pass, unless the one it is
  // given to takes it back (SetTemporaire(false)) or frees it first.
  static Self* Create(const T& AValeur) {
    TPossede<Self> p = CreateParNom(String());
    p->FValeur = AValeur;
    p->SetTemporaire(true);
    return p.release();
  }
  // An owned parameter with its name.
  static TPossede<Self> CreateParNom(const String& ANom) { return Creer<Self>(ANom); }

  const T& Valeur() const { return FValeur; }
  void SetValeur(const T& AValeur) {
    if (!MemeValeur(FValeur, AValeur)) M::Vider(FValeur, FLibererValeur);
    FValeur = AValeur;
  }

  void Assign(const TCustomParametre& ASrc) override {
    if (&ASrc == this) return;
    const auto& src = dynamic_cast<const Self&>(ASrc);
    const bool possedait = FLibererValeur;
    if (!MemeValeur(FValeur, src.FValeur)) M::Vider(FValeur, possedait);
    TCustomParametre::Assign(ASrc);
    FValeur = src.FValeur;
    // The source keeps its object: two owners would free it twice.
    if (EstObjet()) FLibererValeur = false;
  }

  void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    M::Serialiser(FValeur, *AFormatter, AFormat);
  }
  void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    T lu = M::Deserialiser(*AFormatter, AFormat);
    if (!MemeValeur(FValeur, lu)) M::Vider(FValeur, FLibererValeur);
    FValeur = std::move(lu);
    // An object made by this read is this parameter's own.
    if constexpr (std::is_same_v<T, TObject*>) FLibererValeur = FValeur != nullptr;
  }
  TRef<IMetaInfo> MetaInfoTypeDonnee() const override { return M::DeclarerMetaInfo(); }
  String TexteValeur() const override {
    if constexpr (requires { M::TexteValeur(FValeur); }) {
      return M::TexteValeur(FValeur);
    } else {
      return TexteAdresse(FValeur);
    }
  }

  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse() {
    return DeclarerMetaInfoClasseParametre(
        Self::ClasseStatique(), M::DeclarerMetaInfo(),
        [](const String& ANom) -> TPossede<TCustomParametre> { return CreateParNom(ANom); });
  }

 protected:
  static constexpr bool EstObjet() { return std::is_same_v<T, TObject*>; }
  bool GardeFlagLibererValeurLu() const override { return !EstObjet(); }
  static bool MemeValeur(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, TObject*>)
      return a == b;
    else
      return false;
  }
  static String TexteAdresse(const TObject* p);
  static String TexteAdresse(const TRef<IInterface>& p);

  T FValeur{};
};

template <class M, class Self>
String _PARAM_Classe<M, Self>::TexteAdresse(const TObject* p) {
  return AdresseEnTexte(reinterpret_cast<uintptr_t>(p));
}
template <class M, class Self>
String _PARAM_Classe<M, Self>::TexteAdresse(const TRef<IInterface>& p) {
  return AdresseEnTexte(reinterpret_cast<uintptr_t>(p.Get()));
}

#define QUORVEL_PARAMETRE(C, M)                 \
  class C : public _PARAM_Classe<M, C> {        \
    QUORVEL_CLASSE(C, TCustomParametre)         \
                                                \
   public:                                      \
    using _PARAM_Classe::_PARAM_Classe;         \
  };

QUORVEL_PARAMETRE(TParametreBooleen, TMethodesBooleen)
QUORVEL_PARAMETRE(TParametreCardinal, TMethodesCardinal)
QUORVEL_PARAMETRE(TParametreInteger, TMethodesInteger)
QUORVEL_PARAMETRE(TParametreInt64, TMethodesInt64)
QUORVEL_PARAMETRE(TParametreSingle, TMethodesSingle)
QUORVEL_PARAMETRE(TParametreReal, TMethodesReal)
QUORVEL_PARAMETRE(TParametreDuree, TMethodesDuree)
QUORVEL_PARAMETRE(TParametreDateTime, TMethodesDateTime)
QUORVEL_PARAMETRE(TParametreString, TMethodesString)
QUORVEL_PARAMETRE(TParametreObject, TMethodesObject)
QUORVEL_PARAMETRE(TParametreInterface, TMethodesInterface)
QUORVEL_PARAMETRE(TParametreClass, TMethodesClass)
QUORVEL_PARAMETRE(TParametreDomaine, TMethodesTypeDomaine)

// --- registry extensions ---

struct IInstanciateurParametre : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
  // A new owned parameter with its name.
  virtual TPossede<TCustomParametre> InstancierParametre(const String& ANom) = 0;
};

struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(const TRef<IMetaInfo>& AValeur) = 0;
};

struct IAvecClasseParametre : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  // Not counted: the parameter class's entry outlives the link or clears it.
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AValeur) = 0;
  virtual TObject* GetObjet() = 0;
};

class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
 public:
  using TFabriqueParametre = TCustomParametre::TFabriqueParametre;
  TInstanciateurParametre(TClasse AClasse, TFabriqueParametre AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}
  // Generic instantiation: no name.
  TPossede<TObject> Instancier() override { return FFabrique(String()); }
  TPossede<TCustomParametre> InstancierParametre(const String& ANom) override { return FFabrique(ANom); }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TFabriqueParametre FFabrique;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
 public:
  explicit TAvecMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfoTypeDonnee)
      : TObjetInterfacable(true), FMetaInfoTypeDonnee(std::move(AMetaInfoTypeDonnee)) {}
  ~TAvecMetaInfoTypeDonnee() override;
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }
  void SetMetaInfoTypeDonnee(const TRef<IMetaInfo>& AValeur) override { FMetaInfoTypeDonnee = AValeur; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TRef<IMetaInfo> FMetaInfoTypeDonnee;
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasseParametre)
      : TObjetInterfacable(true), FMetaInfoClasseParametre(AMetaInfoClasseParametre) {}
  ~TAvecClasseParametre() override { FMetaInfoClasseParametre = nullptr; }
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasseParametre; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AValeur) override { FMetaInfoClasseParametre = AValeur; }
  TObject* GetObjet() override { return this; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  IMetaInfoClasse* FMetaInfoClasseParametre;
};

// Declares the parameter classes of the basic kinds in the registry.
void DeclarerClassesParametres();

}  // namespace core
