#pragma once
// TFluxSerialisable: a memory stream that is itself a serializable object,
// so that a block of bytes travels inside an object graph with its position.
// Written (through a binary formatter only) as the 4-byte length and all the
// bytes from the first, then the 64-bit position; no temporary flag.
//
// It is not reference-counted: AddRef and Release answer 1 and never free it;
// its owner does.
#include "core/Flux.h"
#include "core/MetaInfo.h"
#include "core/ObjetInterfacable.h"
#include "core/Serialisation.h"

namespace core {

class TFluxSerialisable : public TMemoryStream,
                          public TObject,
                          public virtual ISerialisable,
                          public virtual IAvecMetaInfoClasse {
  QUORVEL_CLASSE(TFluxSerialisable, void)

 public:
  TFluxSerialisable() = default;

  Integer QueryInterface(const TGUID& AIID, void** AObjet) override;
  Integer AddRef() override { return 1; }
  Integer Release() override { return 1; }

  // std::bad_cast when the formatter is not a binary one.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  TRef<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }

  // The class's registry entry with its instanciator, created on first use.
  static TRef<IMetaInfoClasse> DeclarerMetaInfoClasse();
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
 public:
  TInstanciateurFluxSerialisable() : TCustomInstanciateur(TFluxSerialisable::ClasseStatique()) {}
  TPossede<TObject> Instancier() override;
};

}  // namespace core
