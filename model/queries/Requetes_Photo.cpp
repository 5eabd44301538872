#include "model/queries/Requetes_Photo.h"

#include <filesystem>
#include <string>

#include "core/DictionnaireExtensions.h"
#include "core/Resultat.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Fichiers.h"

namespace model::queries {

namespace {

const char16_t* NomDossier(TypeGenreRessourcePhoto AGenre) {
  switch (AGenre) {
    case TypeGenreRessourcePhoto::PHOTO_Eleve: return u"Eleve";
    case TypeGenreRessourcePhoto::PHOTO_Professeur: return u"Professeur";
    case TypeGenreRessourcePhoto::PHOTO_Personnel: return u"Personnel";
  }
  return nullptr;
}

}  // namespace

TLocalisationPersistancePhotoDossier::TLocalisationPersistancePhotoDossier(std::filesystem::path ARacine)
    : FRacine(ARacine.native()) {}

String TLocalisationPersistancePhotoDossier::GetRepertoirePhotos(const TypeLocalisateurBase& ABase,
                                                                 TypeGenreRessourcePhoto AGenre) {
  const char16_t* nom = NomDossier(AGenre);
  if (!nom) throw core::EResultat(u"genre de photo inconnu");
  return platform::DepuisChemin(std::filesystem::path(FRacine) / std::to_string(ABase.RangBase) /
                                platform::VersChemin(nom));
}

String TLocalisationPersistancePhotoDossier::GetRepertoireRacinePhotos() {
  return platform::DepuisChemin(std::filesystem::path(FRacine));
}

bool TLocalisationPersistancePhotoDossier::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<ILocalisationPersistancePhoto>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

core::TRef<ILocalisationPersistancePhoto> LocalisationPersistancePhoto() {
  return core::TSingletonDictionnaireExtensions::GetExtension<ILocalisationPersistancePhoto>(
      ILocalisationPersistancePhoto::IID);
}

objectdb::TXiClientServeur_* TRequetesPhoto::Table(TypeGenreRessourcePhoto AGenre) const {
  switch (AGenre) {
    case TypeGenreRessourcePhoto::PHOTO_Eleve: return FXiEleve;
    case TypeGenreRessourcePhoto::PHOTO_Professeur: return FXiProfesseur;
    case TypeGenreRessourcePhoto::PHOTO_Personnel: return FXiPersonnel;
  }
  return nullptr;
}

String TRequetesPhoto::GetNomFichierPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroRessource) const {
  const auto localisation = LocalisationPersistancePhoto();
  if (!localisation) throw core::EResultat(u"anormal - seulement valable sur serveur et monoposte");
  const String dossier =
      localisation->GetRepertoirePhotos(TypeLocalisateurBase{true, static_cast<core::Integer>(FRangBase)}, AGenre);
  Cardinal ident = 0;
  if (objectdb::TXiClientServeur_* t = Table(AGenre)) {
    t->VerifierReference(ANumeroRessource, false);
    ident = t->NumeroEnIdent(ANumeroRessource);
  }
  const String nom = core::FormaterMessage(u"%d.jpg", {core::Int64(ident)});
  const auto chemin = platform::CheminSousRacine(platform::VersChemin(dossier), std::u16string_view(nom));
  if (!chemin) throw core::EResultat(u"nom de photo refusé : " + nom);
  return platform::DepuisChemin(std::filesystem::absolute(*chemin).lexically_normal());
}

core::TCardinalDynArray TRequetesPhoto::RemplirTableauRessourceSansPhoto(TypeGenreRessourcePhoto AGenreArticles) const {
  core::TCardinalDynArray r;
  objectdb::TXiClientServeur_* t = Table(AGenreArticles);
  if (!t) return r;
  for (Cardinal n : t->NumerosArticles())
    if (!platform::TFile::Exists(GetNomFichierPhoto(AGenreArticles, n))) r.push_back(n);
  return r;
}

}  // namespace model::queries
