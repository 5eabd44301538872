#include "objectdb/NetFormatter.h"

#include <filesystem>

#include "objectdb/CommandesModification.h"
#include "objectdb/NetFichier.h"
#include "platform/Fichiers.h"

namespace objectdb {

namespace {
core::TStream* StreamDuFichier(TNetFichier* ANetFichier, core::TEncodage AEncodage) {
  core::IFormatter* f = ANetFichier ? ANetFichier->FormatterFichier() : nullptr;
  if (!f) throw EExceptionLectureFichier(u"Fichier non ouvert");
  f->SetEncodage(AEncodage);
  return f->GetStream();
}
}  // namespace

TNetFormatter::TNetFormatter(TNetFichier* ANetFichier, core::TEncodage AEncodage)
    : core::TBinaryFormatter(AEncodage, true, StreamDuFichier(ANetFichier, AEncodage), false),
      FNetFichier(ANetFichier) {}

TRef<core::IErreur> TNetFormatter::LireCommande(core::TPossede<TCommandeModification>& ACommande) {
  ACommande.reset();
  return {};
}

TNetFormatter::TNetFormatter(core::IFormatter* AFormatter)
    : core::TBinaryFormatter(AFormatter->GetEncodage(), true, AFormatter->GetStream(), false) {}

bool TNetFormatter::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<INetTranslateurNomNetDonnee>(this, AIID, AObjet) ||
         core::TBinaryFormatter::GetInterfacePropre(AIID, AObjet);
}

// ---- list of formatter classes ----

void TListeNetFormatterClass::AfterConstruction() {
  core::TObjetInterfacable::AfterConstruction();
  InitialiserFormatters();
}

bool TListeNetFormatterClass::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IListeNetFormatterClass>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

TNetFormatterClass TListeNetFormatterClass::ChoisirClasseLecture(core::IFormatter* AFormatter,
                                                                 const String& ASuffixe) {
  core::TStream* s = AFormatter->GetStream();
  Word signature = 0;
  if (s->GetSize() >= 2) {
    const int64_t position = s->Position();
    s->SetPosition(0);
    s->ReadBuffer(&signature, 2);  // little-endian on every target of the system
    s->SetPosition(position);
  }
  for (TNetFormatterClass c : FNetFormattersClassLecture)
    if (c->EstConcerneEnLecture(signature, ASuffixe, AFormatter)) return c;
  return nullptr;
}

TNetFormatterClass TListeNetFormatterClass::GetNetFormatterLecture(TNetFichier* ANetFichier) {
  core::IFormatter* f = ANetFichier ? ANetFichier->FormatterFichier() : nullptr;
  return f ? ChoisirClasseLecture(f, ANetFichier->GetSuffixe()) : nullptr;
}

TInfosVersionFichier TListeNetFormatterClass::InfosVersionFichierFormatter(core::IFormatter* AFormatter,
                                                                          const String& ASuffixe) {
  TInfosVersionFichier infos;
  infos.Classe = ChoisirClasseLecture(AFormatter, ASuffixe);
  if (!infos.Classe) return infos;
  core::TStream* s = AFormatter->GetStream();
  core::TRestaurerPosition restaurer(s);
  PNetFormatter f = infos.Classe->CreerDepuisStream(AFormatter);
  infos.Etat = f->InfosVersionFichier(infos.Version, infos.Produit);
  return infos;
}

TInfosVersionFichier TListeNetFormatterClass::InfosVersionFichier(const String& ANomFichier) {
  if (!platform::TFile::Exists(ANomFichier)) return {.Etat = TypeInfosVersionFichier::ivFichierAbsent};
  try {
    TFichierReseau fichier(ANomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, false, false, false);
    const auto extension = platform::DepuisChemin(platform::VersChemin(ANomFichier).extension());
    return InfosVersionFichierFormatter(fichier.Formatter(), extension);
  } catch (...) {
    return {.Etat = TypeInfosVersionFichier::ivFichierIllisible};
  }
}

// ---- serialization context ----

bool TContexteSerialisation::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IContexteSerialisation>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::TObject* TContexteSerialisation::ChercherObjetConnu(const String& ANom) {
  const auto it = FObjetsConnus.find(ANom);
  if (it == FObjetsConnus.end()) throw EListError("Elément introuvable");
  return it->second;
}

void TContexteSerialisation::DeclarerObjetConnu(const String& ANom, core::TObject* AObjet) {
  ChangerResolutions();
  if (!AObjet) {
    FObjetsConnus.erase(ANom);
    return;
  }
  FObjetsConnus[ANom] = AObjet;
}

TRef<core::IInterface> TContexteSerialisation::ChercherInterfaceConnue(const String& ANom) {
  const auto it = FInterfacesConnues.find(ANom);
  if (it == FInterfacesConnues.end()) throw EListError("Elément introuvable");
  return it->second;
}

void TContexteSerialisation::DeclarerInterfaceConnue(const String& ANom, const TRef<core::IInterface>& AInterface) {
  if (!AInterface) {
    FInterfacesConnues.erase(ANom);
    return;
  }
  FInterfacesConnues[ANom] = AInterface;
}

}  // namespace objectdb
