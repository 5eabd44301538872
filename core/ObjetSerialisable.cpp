#include "core/ObjetSerialisable.h"

namespace core {

TObjetSerialisable::TObjetSerialisable(bool ADetacher) : TObjetTemporaire(ADetacher) {}

bool TObjetSerialisable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ISerialisable, IAvecMetaInfoClasse>(this, AIID, AObjet) ||
         TObjetTemporaire::GetInterfacePropre(AIID, AObjet);
}

void TObjetSerialisable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteBool(EstTemporaire());
}

void TObjetSerialisable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  bool temporaire = false;
  if (AFormatter->ReadBool(temporaire) >= 0) SetEstTemporaire(temporaire);
}

TRef<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClasse AClasse) {
  TVerrouMetaInfo verrou;
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (m && !Interroger<IInstanciateur>(static_cast<IInterface*>(m.Get()))) DeclarerInstanciateurs(AClasse, m.Get());
  return m;
}

void TObjetSerialisable::DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfo) {
  if (!AClasse || !AClasse->Fabrique) return;  // abstract: nothing to make
  auto ext = Interroger<IInterfaceExtensible>(static_cast<IInterface*>(AMetaInfo));
  if (!ext) return;
  ext->Etendre(IInstanciateur::IID, CreerRef<TInstanciateurObjetSerialisable>(AClasse).Get());
  ext->Etendre(IInstanciateurDetachable::IID, CreerRef<TInstanciateurObjetSerialisable>(AClasse).Get());
}

TPossede<TObject> TInstanciateurObjetSerialisable::Instancier() { return InstancierDetachable(false); }

TPossede<TObject> TInstanciateurObjetSerialisable::InstancierDetachable(bool ADetacher) {
  return Classe() && Classe()->Fabrique ? Classe()->Fabrique(ADetacher) : nullptr;
}

bool TInstanciateurObjetSerialisable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IInstanciateurDetachable>(this, AIID, AObjet) || TCustomInstanciateur::GetInterfacePropre(AIID, AObjet);
}

}  // namespace core
