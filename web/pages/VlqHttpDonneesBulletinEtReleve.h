#pragma once
// A student's results for one period: the bulletin ("PageBulletins"), the
// report card of grades ("PageReleve") and the class council
// ("PageConseilDeClasse"), each one line per printable teaching service of
// the page's class, with the page's own blocks; and the two pages on which
// a teacher enters his appraisals of one service ("PageAppreciationsBulletin",
// "PageAppreciationsReleve").
//
// Outside the teacher space a page is shown only once published for the
// class and period, from its publication date on; otherwise the answer is a
// "Message" alone. Each page keeps its space, class and settings in a record
// of its own made for the call, computes over the request's period (the
// report card and the appraisal pages for the request's teacher, the others
// for the teacher in force), puts back every cursor it moves, the
// calculation period and the current teacher, and writes nothing to the
// base. Main thread only.
#include <array>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/Type_Note.h"
#include "core/Types.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

// Which columns and blocks a page shows.
struct TypeParametresAffichageMaquette {
  bool NombreDevoirsSurTotal = false;
  bool AvecVolumeHoraire = false, AvecCoefficient = false, AvecNombreDevoirs = false;
  bool AvecEvolution = false, AvecClassementEleve = false;
  bool AvecMoyenneAnnuelle = false, AvecMoyennePeriode = false;
  bool AvecNombrePointsEleve = false, AvecNombrePointsEntre = false;
  bool AvecMoyenneEleve = false, AvecMoyenneClasse = false, AvecMoyenneInfSup = false;
  bool AvecMoyenneGenerale = false;
  bool AvecDevoirs = false, AvecDevoirsCommentaire = false, AvecDevoirsDate = false, AvecDevoirsCoefficient = false;
  bool AvecAppreciationParSousService = false;
  bool AvecAppreciationsProfesseur = false, AvecAppreciationReleve = false, AvecAppreciationClasse = false;
  core::Cardinal PremierRang = 0, DernierRang = 0;
  core::Cardinal NombreAppreciations = 0, NombreMoyennesPeriodes = 0;
};

// What one service line shows, refreshed per line.
struct TypeParametresAffichageService {
  bool OrdreReleve = false, AvecMoyenneRegroupement = false, AvecAppreciationParSousService = false;
  bool AvecMatiere = false, AvecSousMatiere = false, AvecMoyenneSousMatiere = false, AvecMoyennes = false;
  bool AvecLibelleEnseignant = false, AvecToutProfSurLigneResponsable = false;
  bool AvecLibelleEnseignantSousMatiere = false, AvecLibelleMatiere = false, AvecLibelleSousMatiere = false;
};

class THttpDonneesBulletinEtReleve {
 public:
  THttpDonneesBulletinEtReleve() = delete;

  static void PageBulletins(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                            const TContexteAppel& AContexte);
  static void PageReleve(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                         const TContexteAppel& AContexte);
  static void PageConseilDeClasse(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                  const TContexteAppel& AContexte);
  static void PageAppreciationsBulletin(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                        const TContexteAppel& AContexte);
  static void PageAppreciationsReleve(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                      const TContexteAppel& AContexte);

  // The titles of the teacher appraisals of ranks 1 to 3 over the
  // layouts: "aucune" for a rank none shows, the layout's title when there
  // is one layout, else empty; with AAvecPrefixe each after its prefix.
  static std::array<core::String, 3> TitresAppreciationsProfesseurs(
      const std::vector<model::assessment::TypeBulletin>& ABulletins, bool AAvecPrefixe);
  // The previous periods' averages a page recalls, from the class's kind
  // and the call's calculation period.
  static core::Cardinal NombrePeriodesPrecedentes(const TContexteAppel& AContexte,
                                                  business::assessment::TypeGenreNotation AGenre);
};

// Plugs the five pages into the user session's dispatch table.
void InscrireProducteursBulletinEtReleve();

}  // namespace web::pages
