#include "core/Parametres.h"

namespace core {

bool TCustomParametre::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ISerialisableElements>(this, AIID, AObjet) || TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TCustomParametre::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNom);
  AFormatter->WriteBool(FLibererValeur);
  AFormatter->WriteInteger(FIndiceParcours);
  SerialiserElements(AFormatter, AFormat);
}

void TCustomParametre::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  String nom;
  bool liberer = false;
  Integer indice = 0;
  detail::VerifierLecture(AFormatter->ReadString(nom));
  detail::VerifierLecture(AFormatter->ReadBool(liberer));
  detail::VerifierLecture(AFormatter->ReadInteger(indice));
  DeserialiserElements(AFormatter, AFormat);
  FNom = std::move(nom);
  FIndiceParcours = indice;
  if (GardeFlagLibererValeurLu()) FLibererValeur = liberer;
}

void TCustomParametre::Assign(const TCustomParametre& ASrc) {
  if (ASrc.ClasseType() != ClasseType()) throw std::bad_cast();
  FNom = ASrc.FNom;
  FLibererValeur = ASrc.FLibererValeur;
}

TRef<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasseParametre(TClasse AClasse, TRef<IMetaInfo> ATypeDonnee,
                                                                      TFabriqueParametre AFabrique) {
  TVerrouMetaInfo verrou;
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
  if (!m) return m;
  IInterface* entree = static_cast<IInterface*>(m.Get());
  auto ext = Interroger<IInterfaceExtensible>(entree);
  if (!ext) return m;
  // Instanciators: the generic one and the named one (no detachable one).
  if (!Supporte<IInstanciateur>(entree))
    ext->Etendre(IInstanciateur::IID, CreerRef<TInstanciateurParametre>(AClasse, AFabrique).Get());
  if (!Supporte<IInstanciateurParametre>(entree))
    ext->Etendre(IInstanciateurParametre::IID, CreerRef<TInstanciateurParametre>(AClasse, AFabrique).Get());
  if (ATypeDonnee && !Supporte<IAvecMetaInfoTypeDonnee>(entree)) {
    ext->Etendre(IAvecMetaInfoTypeDonnee::IID, CreerRef<TAvecMetaInfoTypeDonnee>(ATypeDonnee).Get());
    IInterface* genre = static_cast<IInterface*>(ATypeDonnee.Get());
    if (!Supporte<IAvecClasseParametre>(genre))
      if (auto extGenre = Interroger<IInterfaceExtensible>(genre))
        extGenre->Etendre(IAvecClasseParametre::IID, CreerRef<TAvecClasseParametre>(m.Get()).Get());
  }
  return m;
}

bool TInstanciateurParametre::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IInstanciateurParametre>(this, AIID, AObjet) || TCustomInstanciateur::GetInterfacePropre(AIID, AObjet);
}

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee() {
  // The kind must never point to a vanished parameter class.
  if (!FMetaInfoTypeDonnee) return;
  auto lien = Interroger<IAvecClasseParametre>(static_cast<IInterface*>(FMetaInfoTypeDonnee.Get()));
  if (lien && Conteneur() &&
      static_cast<IInterface*>(lien->GetMetaInfoClasseParametre()) == Conteneur())
    lien->SetMetaInfoClasseParametre(nullptr);
}

bool TAvecMetaInfoTypeDonnee::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IAvecMetaInfoTypeDonnee>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

bool TAvecClasseParametre::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IAvecClasseParametre>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void DeclarerClassesParametres() {
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
  TParametreClass::DeclarerMetaInfoClasse();
  TParametreDomaine::DeclarerMetaInfoClasse();
}

namespace {
// Declared at start-up, so readers find the classes by name.
const bool kDeclares = (DeclarerClassesParametres(), true);
}  // namespace

}  // namespace core
