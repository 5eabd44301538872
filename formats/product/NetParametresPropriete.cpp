#include "formats/product/NetParametresPropriete.h"

#include "model/params/ParametresVLQ_Propriete.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace formats::product {

TInformationsVolume InformationsVolume(const String& ANomFichier) {
  TInformationsVolume r;
  if (ANomFichier.empty()) return r;
  const std::string type = platform::TDisqueInfos::TypeSystemeFichiers(ANomFichier);
  if (type.empty()) return r;
  const bool ram = type == "tmpfs" || type == "ramfs";
  r.TypeLecteur = ram ? kLecteurRamDisk : platform::TDisqueInfos::EstDistant(ANomFichier) ? kLecteurDistant : kLecteurFixe;
  r.NomSysteme = platform::U16(type);
  r.Drapeaux = static_cast<Cardinal>(platform::TDisqueInfos::DrapeauxMontage(ANomFichier));
  return r;
}

void TNetParametresPropriete::Lire(core::IFormatter* AFormatter) {
  TNetParametresVlq::Lire(AFormatter);
  RemplirInformationsVolume(GetNomFichier());
}

void TNetParametresPropriete::RemplirInformationsVolume(const String& ANomFichier) {
  const TInformationsVolume v = InformationsVolume(ANomFichier);
  FParametres->FTypeLecteur = v.TypeLecteur;
  FParametres->FNomSystemeBase = v.NomSysteme;
  FParametres->FFlagSysteme = v.Drapeaux;
}

}  // namespace formats::product
