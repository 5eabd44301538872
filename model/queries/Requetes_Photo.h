#pragma once
// Photo files of students, teachers and staff members: a JPEG file named
// after the row's Ident ("1234.jpg") in the folder that the installation's
// photo location gives for the base and the kind. Without a registered
// location, every name raises "anormal - seulement valable sur serveur et
// monoposte". Holds the three tables, owns nothing; main thread only.
#include <string>

#include "core/DeclarationChemin.h"
#include "core/ObjetInterfacable.h"
#include "core/TableauIndex.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "objectdb/BaseXi.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared
namespace objectdb {
class TXiClientServeur_;
}  // namespace objectdb

namespace model::queries {

using core::Cardinal;
using core::String;

// Which base a photo location is asked about: a local base of that rank.
struct TypeLocalisateurBase {
  bool EstLocale = true;
  core::Integer RangBase = 0;
};

// The photo location, an extension the installation registers under IID.
struct ILocalisationPersistancePhoto : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{2332FD34-A156-4292-87B6-1034BEA0A450}");
  // The folder of the photos of that kind for that base.
  virtual String GetRepertoirePhotos(const TypeLocalisateurBase& ABase, TypeGenreRessourcePhoto AGenre) = 0;
  // The folder holding every base's photos.
  virtual String GetRepertoireRacinePhotos() = 0;
};

// The location of the program and the simulated server: under a root,
// "<rank>/Eleve", "<rank>/Professeur" and "<rank>/Personnel". Nothing from
// outside enters a path: the rank is a number, the kind a fixed name.
class TLocalisationPersistancePhotoDossier : public core::TObjetInterfacable,
                                             public virtual ILocalisationPersistancePhoto {
 public:
  explicit TLocalisationPersistancePhotoDossier(std::filesystem::path ARacine);
  String GetRepertoirePhotos(const TypeLocalisateurBase& ABase, TypeGenreRessourcePhoto AGenre) override;
  String GetRepertoireRacinePhotos() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  // The path's native form: this header only declares std::filesystem::path.
  std::string FRacine;
};

// The registered location, or nil.
core::TRef<ILocalisationPersistancePhoto> LocalisationPersistancePhoto();

class TRequetesPhoto : public objectdb::TRequetesXi {
 public:
  TRequetesPhoto(model::shared::TXiProfesseur* AXiProfesseur, model::shared::TXiPersonnel* AXiPersonnel,
                 model::assessment::TXiEleve* AXiEleve, Cardinal ARangBase)
      : FXiProfesseur(AXiProfesseur), FXiPersonnel(AXiPersonnel), FXiEleve(AXiEleve), FRangBase(ARangBase) {}

  // The full path of the photo of that row. Raises without a location, and
  // EExceptionArticleInexistant when the number names no row of the kind's table.
  String GetNomFichierPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumeroRessource) const;
  // The rows of the kind, in creation order, whose photo file is missing.
  core::TCardinalDynArray RemplirTableauRessourceSansPhoto(TypeGenreRessourcePhoto AGenreArticles) const;

 private:
  objectdb::TXiClientServeur_* Table(TypeGenreRessourcePhoto AGenre) const;

  model::shared::TXiProfesseur* FXiProfesseur;  // not owned
  model::shared::TXiPersonnel* FXiPersonnel;    // not owned
  model::assessment::TXiEleve* FXiEleve;        // not owned
  Cardinal FRangBase;
};

}  // namespace model::queries
