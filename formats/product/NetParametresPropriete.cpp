#include "formats/product/NetParametresPropriete.h"

#include <algorithm>

#include "model/params/ParametresVLQ_Propriete.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace formats::product {

TInformationsVolume InformationsVolume(const String& ANomFichier) {
  TInformationsVolume r;
  if (ANomFichier.empty()) return r;
  const std::string type = platform::TDisqueInfos::TypeSystemeFichiers(ANomFichier);
  if (type.empty()) return r;
  static const char* const kRam[] = {"tmpfs", "ramfs"};
  const bool ram = std::any_of(std::begin(kRam), std::end(kRam), [&](const char* t) { return type == t; });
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
