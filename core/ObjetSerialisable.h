#pragma once
// TObjetSerialisable: base of every object written to a stream and read
// back. It answers ISerialisable (its contents: the temporary flag, then
// whatever descendants add after calling the inherited operation) and
// IAvecMetaInfoClasse (its class's registry entry, declared on first use
// with the instanciators a reader uses to make an empty instance).
//
// Descendants declare themselves with QUORVEL_CLASSE(C, Parent); a class
// that is to be read must have a constructor taking ADetacher (or none) and
// must be declared before the first read in the process (Declarer<C>()).
#include "core/MetaInfo.h"
#include "core/ObjetInterfacable.h"
#include "core/ObjetTemporaire.h"
#include "core/Serialisation.h"

namespace core {

struct IInstanciateurDetachable : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  // As Instancier; with ADetacher, a detached object handed over uncounted.
  virtual TPossede<TObject> InstancierDetachable(bool ADetacher) = 0;
};

class TObjetSerialisable : public TObjetTemporaire,
                           public virtual ISerialisable,
                           public virtual IAvecMetaInfoClasse {
  QUORVEL_CLASSE(TObjetSerialisable, void)

 public:
  // Owned when ADetacher is false, freed by its last release otherwise.
  explicit TObjetSerialisable(bool ADetacher = false);

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(ClasseType()); }

  // The entry of AClasse, created when missing, with its instanciators
  // attached once.
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse(TClasse AClasse);
  template <class C>
  static TRef<IMetaInfoClasse> Declarer() {
    return DeclarerMetaInfoClasse(C::ClasseStatique());
  }
  // Attaches a TInstanciateurObjetSerialisable under IInstanciateur and
  // under IInstanciateurDetachable.
  static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfo);

  // The temporary flag (hands the object to the calling thread's collector).
  void SetTemporaire(bool AValeur) { SetEstTemporaire(AValeur); }

  // Drops a reference without freeing (hands a detached object over
  // uncounted after it was held while being read).
  using TObjetTemporaire::RelacherSansDetruire;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurDetachable {
 public:
  explicit TInstanciateurObjetSerialisable(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
  // An owned instance (ADetacher false).
  TPossede<TObject> Instancier() override;
  TPossede<TObject> InstancierDetachable(bool ADetacher) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace core
