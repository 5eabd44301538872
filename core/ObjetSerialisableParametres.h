#pragma once
// TSerializable: a serializable object whose members are its published
// properties, each held in a typed parameter made from the class's
// declaration (the property's name, and the parameter class that holds
// values of its type). It is written as the temporary flag, then each
// parameter in declaration order through the policy, with no count and no
// class name; it traces itself as its parameters.
//
// Declare the properties with QUORVEL_CLASSE(C, Parent, QUORVEL_PROPRIETE(
// Type, Nom), ...); property i is parameter i (the parent's first), read and
// set with the typed accessors below. A property of a type whose description
// name differs from its parameter kind's (TDateTime is a double here) names
// the kind with QUORVEL_PROPRIETE_DE_TYPE.
#include <memory>
#include <vector>

#include "core/ObjetSerialisable.h"
#include "core/Parametres.h"
#include "core/Traceur.h"

namespace core {

struct IListeInstanciateursParametres : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{AD956616-1388-44EB-856F-2999D8559100}");
  // New parameters, one per entry, named, not temporary.
  virtual TParametresPossedes InstancierParametres() = 0;
  virtual void AjouterParametre(const String& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public virtual IListeInstanciateursParametres {
 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  TParametresPossedes InstancierParametres() override;
  void AjouterParametre(const String& ANom, const TRef<IInstanciateurParametre>& AInstanciateur) override;
  const std::vector<String>& Noms() const { return FNoms; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  std::vector<String> FNoms;
  std::vector<TRef<IInstanciateurParametre>> FInstanciateurs;
};

class TSerializable : public TObjetSerialisable, public virtual ITracable {
  QUORVEL_CLASSE(TSerializable, TObjetSerialisable)

 public:
  explicit TSerializable(bool ADetacher = false);
  ~TSerializable() override;

  // The parameters are made once the most-derived class is complete.
  void AfterConstruction() override;

  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);
  template <class C>
  static TRef<IMetaInfoClasse> Declarer() {
    return DeclarerMetaInfoClasse(C::ClasseStatique());
  }
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseType()); }
  // The basic parameter classes, in their declaration order.
  static void DeclarerMetaInfoParametres();
  // One entry per published property of AClasse, in order; a property whose
  // type has no parameter class raises EMetaInfoManquante with the type's name.
  static void DeclarerParametres(TClasse AClasse, IListeInstanciateursParametres* AListe);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Made at the first call; asked for by every command that is read or run,
  // so the made case is answered in line.
  const TParametresPossedes& Parametres() { return FParametresFaits ? FParametres : FaireParametres(); }

  // Typed access by rank; a parameter of another class raises std::bad_cast,
  // an index out of range ERangeError.
  Cardinal GetValeurParametreCardinal(Integer ANumeroParametre);
  Integer GetValeurParametreInteger(Integer ANumeroParametre);
  Int64 GetValeurParametreInt64(Integer ANumeroParametre);
  bool GetValeurParametreBooleen(Integer ANumeroParametre);
  float GetValeurParametreSingle(Integer ANumeroParametre);
  double GetValeurParametreReal(Integer ANumeroParametre);
  TypeDuree GetValeurParametreDuree(Integer ANumeroParametre);
  String GetValeurParametreString(Integer ANumeroParametre);
  TDateTime GetValeurParametreDateTime(Integer ANumeroParametre);
  TObject* GetValeurParametreObject(Integer ANumeroParametre);
  TRef<IInterface> GetValeurParametreInterface(Integer ANumeroParametre);
  void SetValeurParametreCardinal(Integer ANumeroParametre, Cardinal AValeur);
  void SetValeurParametreInteger(Integer ANumeroParametre, Integer AValeur);
  void SetValeurParametreInt64(Integer ANumeroParametre, Int64 AValeur);
  void SetValeurParametreBooleen(Integer ANumeroParametre, bool AValeur);
  void SetValeurParametreSingle(Integer ANumeroParametre, float AValeur);
  void SetValeurParametreReal(Integer ANumeroParametre, double AValeur);
  void SetValeurParametreDuree(Integer ANumeroParametre, const TypeDuree& AValeur);
  void SetValeurParametreString(Integer ANumeroParametre, const String& AValeur);
  void SetValeurParametreDateTime(Integer ANumeroParametre, TDateTime AValeur);
  void SetValeurParametreObject(Integer ANumeroParametre, TObject* AValeur);
  void SetValeurParametreInterface(Integer ANumeroParametre, const TRef<IInterface>& AValeur);

  // Tracing.
  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  String TracerAttributs(TCustomTraceur* ATraceur) override;
  String TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  String TraceDebug() override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  const TParametresPossedes& FaireParametres();
  template <class P>
  P& Parametre(Integer ANumeroParametre);
  TCustomTracable& Delegue();

  std::unique_ptr<TCustomTracable> FDelegueTracable;
  TParametresPossedes FParametres;
  bool FParametresFaits = false;
};

}  // namespace core
