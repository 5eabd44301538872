#include "donneesweb/VlqHttpDonneesStage.h"

#include <utility>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/Horloge.h"
#include "webclient/Objet_SessionutilisateurXML.h"

namespace donneesweb {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TContextePeriodeNotation;
using as::TSauvegardeCurseur;
using as::TypeNote;
using core::Cardinal;
using core::Integer;
using webclient::TNoeudXml;
using X = webclient::TXmlDonneesProduit;

model::queries::TBaseXiVlq& Base() { return model::queries::BaseXiVlqCourante(); }

// The calendar year in which a school year starting on that day begins.
Integer AnneeDeDate(core::TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return a;
}

// The top-level history rows of the student, latest year first.
std::vector<ma::TypeHistorique> HistoriqueDeLEleve(Cardinal AEleve) {
  auto* t = Base().XiHistorique();
  std::vector<ma::TypeHistorique> r;
  for (const Cardinal n : t->NumerosHistoriqueDeEleveNumero(ma::TypeGenreEleveHistorique::EH_Eleve, AEleve,
                                                            ma::TXiHistorique::kToutesLesAnnees, false))
    r.push_back(t->Get(n));
  return r;
}

bool ExisteHistorique() {
  return !Base().XiHistorique()->NumerosHistoriqueSelonAnnee(ma::TXiHistorique::kToutesLesAnnees, false).empty();
}

// A grade stored on a scale of 20, on the base's scale.
TypeNote SurLeBaremeDeLaBase(core::Word ANote) {
  as::TypeTableauDeNotes t;
  as::InitialiserTableauDeNotes(t);
  as::AjouterNote(ANote, as::ConstruireNote(1, 0), false, false, false, as::ConstruireNote(20, 0), false, t);
  return as::CalculerMoyenne(t, true, 0, 0, as::TypeArrondi::PasDArrondi);
}

// The meta-subject's "Matiere" under the answer, made on first use.
TNoeudXml NoeudMetaMatiere(TNoeudXml AReponse, Cardinal AMetaMatiere) {
  const TNoeudXml n = TXmlDonneesMetaMatiere::GetNoeudParNumero(AReponse, u"Matiere", AMetaMatiere);
  if (!n.EstNul()) return n;
  const auto* meta = Base().XiMetaMatiere()->Lire(AMetaMatiere);
  return TXmlDonneesMetaMatiere::CreerNoeud(AReponse, u"Matiere", AMetaMatiere, -1,
                                            meta ? core::String(meta->Libelle) : core::String(),
                                            webclient::kPositionTable);
}

void EcrireMoyennes(TNoeudXml AAnnee, TypeNote AEleve, TypeNote AClasse) {
  TXmlDonneesVelmare::CreerNote(AAnnee, u"MoyenneEleve", AEleve);
  TXmlDonneesVelmare::CreerNote(AAnnee, u"MoyenneClasse", AClasse);
}

// The calculation period over the year and the class's official kind, put
// back as they were, an exception included.
class TContexteAnnee {
 public:
  explicit TContexteAnnee(Cardinal AClasse) : FAvant(TContextePeriodeNotation::Courant()) {
    auto& e = TContextePeriodeNotation::Courant();
    e.NumeroPeriodeNotationCourante =
        Base().XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle);
    e.ChoixNotationCourant = as::TypeChoixNotation::AnneeComplete;
    e.GenreNotationCourant = Base().XiClasse()->GetGenreNotation(AClasse);
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  }
  ~TContexteAnnee() { TContextePeriodeNotation::Courant() = FAvant; }
  TContexteAnnee(const TContexteAnnee&) = delete;
  TContexteAnnee& operator=(const TContexteAnnee&) = delete;

 private:
  as::TEtatPeriodeNotation FAvant;
};

}  // namespace

void THttpDonneesStage::PageSuiviPluriannuel(TNoeudXml AReponse, TNoeudXml ARequete, webserver::TypeGenreEspace) {
  auto& b = Base();
  if (!ExisteHistorique()) {
    X::CreerTraduction(AReponse, u"Message", u"VlqHttpDonneesTraductions.Message.PasDeSuiviPluriannuel");
    return;
  }
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  if (!b.XiEleve()->Lire(eleve)) return;
  const auto* annee = b.ParametresAnnee();
  const Cardinal classe = business::people::ClasseDeLEleveEntreLesDates(eleve, annee->PremiereDate(),
                                                                        annee->DerniereDate());
  TSauvegardeCurseur<ma::TypeEleve> curseurEleve(b.XiEleve());
  TSauvegardeCurseur<ma::TypeClasse> curseurClasse(b.XiClasse());
  b.XiEleve()->AccederParNumero(eleve);
  b.XiClasse()->AccederParNumero(classe);
  const Integer courante = AnneeDeDate(annee->DateDebutPremiereSemaine());
  const std::vector<ma::TypeHistorique> historique = HistoriqueDeLEleve(eleve);

  // The class of each past year, the first row of a year giving it.
  for (const ma::TypeHistorique& h : historique) {
    const auto g = static_cast<Integer>(h.Annee);
    if (!X::GetCategorieParGenre(AReponse, u"Annee", g).EstNul()) continue;
    const TNoeudXml n = X::CreerCategorie(AReponse, u"Annee", g, -1);
    if (h.GenreClasseHistorique == ma::TypeGenreClasseHistorique::CH_Classe)
      TXmlDonneesClasse::CreerNoeud(n, u"Classe", h.NumeroClasse);
    else if (h.GenreClasseHistorique == ma::TypeGenreClasseHistorique::CH_ClasseHistorique)
      TXmlDonneesClasseHistorique::CreerNoeud(n, u"Classe", h.NumeroClasse);
  }
  TXmlDonneesClasse::CreerNoeud(X::CreerCategorie(AReponse, u"Annee", courante, -1), u"Classe", classe);

  // Each past row's averages, as many years as rows.
  for (const ma::TypeHistorique& h : historique) {
    const TNoeudXml n =
        X::CreerCategorie(NoeudMetaMatiere(AReponse, h.NumeroMetaMatiere), u"Annee", static_cast<Integer>(h.Annee), -1);
    EcrireMoyennes(n, SurLeBaremeDeLaBase(h.MoyenneEleve), SurLeBaremeDeLaBase(h.MoyenneClasse));
  }

  // The year's averages per meta-subject, from its first service; the
  // services are gathered first, the averages walk them again.
  const TContexteAnnee contexte(classe);
  auto* services = b.XiService();
  std::vector<Cardinal> lesSiens;
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        lesSiens.push_back(services->NumArticleCourant);
        return false;
      },
      false, annee->PremiereDate(), annee->DerniereDate());
  for (const Cardinal n : lesSiens) {
    const ma::TypeService& s = services->Get(n);
    if (s.GenreService != ma::TypeGenreService::GS_Matiere) continue;
    const auto* matiere = b.XiMatiere()->Lire(s.NumeroMatiere);
    if (!matiere || matiere->NumeroMetaMatiere == 0) continue;
    const Cardinal meta = matiere->NumeroMetaMatiere;
    const TNoeudXml m = NoeudMetaMatiere(AReponse, meta);
    if (!X::GetCategorieParGenre(m, u"Annee", courante).EstNul()) continue;
    const TypeNote moyenneEleve = business::people::CalculerMoyennesEleveDeLaMetaMatiere(meta, 0, classe).Nette;
    const TypeNote moyenneClasse = business::people::CalculerMoyennesClasseDeLaMetaMatiere(meta, 0).Nette;
    EcrireMoyennes(X::CreerCategorie(m, u"Annee", courante, -1), moyenneEleve, moyenneClasse);
  }
}

void InscrireProducteurStage() {
  webclient::InscrireProducteurSession(u"PageSuiviPluriannuel", [](webclient::TypeAppelProducteur& AAppel) {
    THttpDonneesStage::PageSuiviPluriannuel(AAppel.Reponse, AAppel.Requete, AAppel.GenreEspace);
  });
}

}  // namespace donneesweb
