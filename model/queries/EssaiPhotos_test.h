#pragma once
// A photo location over a fresh temporary folder, registered in the
// process's extension registry for the test's lifetime, and the writing of
// a photo file as the installation would leave it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/DictionnaireExtensions.h"
#include "core/Resultat.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Photo.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Fichiers.h"

namespace model::queries::essai {

struct TLieuPhotos {
  TLieuPhotos() {
    std::random_device rd;
    Racine = std::filesystem::temp_directory_path() /
             ("quorvel_photos_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(Racine);
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        ILocalisationPersistancePhoto::IID,
        static_cast<ILocalisationPersistancePhoto*>(core::CreerRef<TLocalisationPersistancePhotoDossier>(Racine).Get()));
  }
  ~TLieuPhotos() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(ILocalisationPersistancePhoto::IID);
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
  }
  // "<root>/<rank>/<kind>/<ident>.jpg", as the location lays it out.
  std::filesystem::path Fichier(const char* AGenre, core::Cardinal AIdent, core::Integer ARang = 0) const {
    return Racine / std::to_string(ARang) / AGenre / (std::to_string(AIdent) + ".jpg");
  }
  void Deposer(const std::filesystem::path& AChemin, const std::string& AOctets) const {
    std::filesystem::create_directories(AChemin.parent_path());
    std::ofstream(AChemin, std::ios::binary) << AOctets;
  }

  std::filesystem::path Racine;
};

// A student and a teacher of that Ident, named after it (names are unique).
inline Cardinal EleveDIdent(TBaseXiVlq& ABase, Cardinal AIdent) {
  auto& t = *ABase.XiEleve();
  model::assessment::TypeEleve e;
  t.InitialiserArticle(e);
  t.SetCompteurIdent(AIdent - 1);
  e.Ident = t.GetIdentValide();
  e.Nom = u"Eleve" + core::FormaterMessage(u"%d", {core::Int64(e.Ident)});
  return t.CreerCS(e);
}
inline Cardinal ProfesseurDIdent(TBaseXiVlq& ABase, Cardinal AIdent) {
  model::shared::TypeProfesseur p;
  ABase.XiProfesseur()->InitialiserArticle(p);
  p.Ident = AIdent;
  p.Nom = u"Prof" + core::FormaterMessage(u"%d", {core::Int64(AIdent)});
  return ABase.XiProfesseur()->CreerArticle(p);
}

}  // namespace model::queries::essai
