#include "core/FluxSerialisable.h"

#include <typeinfo>

#include "core/FormateurBinaire.h"

namespace core {

Integer TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
  if (AIID == ISerialisable::IID) {
    *AObjet = static_cast<ISerialisable*>(this);
  } else if (AIID == IAvecMetaInfoClasse::IID) {
    *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
  } else if (AIID == IInterface::IID) {
    *AObjet = static_cast<IInterface*>(static_cast<ISerialisable*>(this));
  } else {
    *AObjet = nullptr;
    return E_NOINTERFACE;
  }
  return S_OK;
}

void TFluxSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  auto binaire = Interroger<IBinaryFormatter>(static_cast<IInterface*>(AFormatter));
  if (!binaire) throw std::bad_cast();
  const int64_t position = Position();
  binaire->WriteStream(*this);
  SetPosition(position);
  AFormatter->WriteInt64(position);
}

void TFluxSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  auto binaire = Interroger<IBinaryFormatter>(static_cast<IInterface*>(AFormatter));
  if (!binaire) throw std::bad_cast();
  binaire->ReadStream(*this);
  Int64 position = 0;
  if (AFormatter->ReadInt64(position) >= 0) SetPosition(position);
}

TRef<IMetaInfoClasse> TFluxSerialisable::DeclarerMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(ClasseStatique());
  if (m && !Interroger<IInstanciateur>(static_cast<IInterface*>(m.Get()))) DeclarerInstanciateurs(m.Get());
  return m;
}

void TFluxSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
  auto ext = Interroger<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfo));
  if (ext) ext->Etendre(IInstanciateur::IID, CreerRef<TInstanciateurFluxSerialisable>().Get());
}

TPossede<TObject> TInstanciateurFluxSerialisable::Instancier() { return Creer<TFluxSerialisable>(); }

namespace {
// Known by name from the start, so that a reader can make one.
const bool GDeclare = [] {
  TFluxSerialisable::DeclarerMetaInfoClasse();
  return true;
}();
}  // namespace

}  // namespace core
