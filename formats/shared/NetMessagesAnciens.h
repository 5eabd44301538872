#pragma once
// What the older layouts of the message tables (letter templates, sent
// letters, text messages) share: their enumerations, the maps that turn
// them into the current ones, and the external-file records made while
// reading them.
#include "model/shared/Type_Message.h"
#include "objectdb/BaseXi.h"

namespace formats::shared {

enum class TypeGenreModeleCourrierZKTAvant1500 : core::Byte {
  CourrierRemplacementAvant15,
  CourrierConseilAvant15,
  CourrierDiversAvant15,
  CourrierSessionConseilAvant15,
  CourrierRencontreAvant15,
  CourrierResponsableSansEleveAvant15
};
enum class TypeGenreModeleCourrierZKT : core::Byte {
  CourrierDemandePourRemplacement,
  CourrierRemplacement,
  CourrierConseil,
  CourrierDivers,
  CourrierSessionConseil,
  CourrierRencontre,
  CourrierResponsableSansEleve,
  CourrierAbsence
};
enum class TypeGenreDestinataireCourrierZKT : core::Byte { GDC_Professeur, GDC_Responsable, GDC_Eleve };
using TypeGenreDestinataireCourrier = TypeGenreDestinataireCourrierZKT;
enum class TypeGenreModeleCourrierVLQ : core::Byte {
  VLQCourrierAbsenceEtRetard,
  VLQCourrierAbsence,
  VLQCourrierRetard,
  VLQCourrierDevoir,
  VLQCourrierRetenue,
  VLQCourrierExclusion,
  VLQCourrierTIG,
  VLQCourrierAutrePunition,
  VLQCourrierPunition,
  VLQCourrierSanction,
  VLQCourrierDivers,
  VLQCourrierProfesseur,
  VLQCourrierResponsable,
  VLQCourrierMaitreDeStageDivers,
  VLQCourrierMaitreDeStageAbsencesEtRetards,
  VLQCourrierMaitreDeStageAbsences,
  VLQCourrierMaitreDeStageRetards,
  VLQCourrierPersonnel,
  VLQCourrierIPR,
  VLQCourrierAbsenceRepas,
  VLQCourrierAbsenceInternat,
  VLQCourrierMaitreDeStageStage,
  VLQCourrierInfirmerie
};

// The maps take the stored byte: a value past the type's last reads as the
// maps say ("any other value").
model::shared::TypeCategorieMessage CategorieDepuisGenreModeleZKT(core::Byte AValeur);
core::Byte GenreModeleZKTDepuisAvant1500(core::Byte AValeur);
model::shared::TypeGenreIndividuMessage GenreIndividuDepuisDestinataireZKT(core::Byte AValeur);

// The category and recipient of an old template kind of this product; the
// teachers' kind (11) gives CM_Divers here, the caller makes it the
// password category for the password template.
struct TCorrespondanceModeleVLQ {
  model::shared::TypeCategorieMessage Categorie;
  model::shared::TypeGenreIndividuMessage Destinataire;
};
TCorrespondanceModeleVLQ CorrespondanceModeleVLQ(core::Byte AValeur);

// An external-file record of that name and kind (size 0, no checksum) made
// through the base's external-files service; 0 without the service or when
// it raises.
core::Cardinal CreerEnregistrementFichierExterneLecture(const objectdb::TBaseXi* ABaseXi, const core::String& ANom,
                                                        core::Cardinal AGenre);

}  // namespace formats::shared
