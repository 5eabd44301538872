#include "web/pages/VlqHttpDonneesStage.h"

#include <utility>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/VlqLieuDossier.h"
#include "business/people/VlqMaitreDeStage.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqStage.h"
#include "business/people/VlqSuiviStage.h"
#include "core/CouleurTexte.h"
#include "web/pages/VlqHttpDonneesListe.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/Horloge.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TSauvegardeCurseur;
using as::TypeNote;
using core::Cardinal;
using core::Integer;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

using model::queries::TBaseXiVlq;

// The calendar year in which a school year starting on that day begins.
Integer AnneeDeDate(core::TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return a;
}

// The top-level history rows of the student, latest year first.
std::vector<ma::TypeHistorique> HistoriqueDeLEleve(TBaseXiVlq& ABase, Cardinal AEleve) {
  auto* t = ABase.XiHistorique();
  std::vector<ma::TypeHistorique> r;
  for (const Cardinal n : t->NumerosHistoriqueDeEleveNumero(ma::TypeGenreEleveHistorique::EH_Eleve, AEleve,
                                                            ma::TXiHistorique::kToutesLesAnnees, false))
    r.push_back(t->Get(n));
  return r;
}

bool ExisteHistorique(TBaseXiVlq& ABase) {
  return !ABase.XiHistorique()->NumerosHistoriqueSelonAnnee(ma::TXiHistorique::kToutesLesAnnees, false).empty();
}

// A grade stored on a scale of 20, on the base's scale.
TypeNote SurLeBaremeDeLaBase(core::Word ANote) {
  as::TypeTableauDeNotes t;
  as::InitialiserTableauDeNotes(t);
  as::AjouterNote(ANote, as::ConstruireNote(1, 0), false, false, false, as::ConstruireNote(20, 0), false, t);
  return as::CalculerMoyenne(t, true, 0, 0, as::TypeArrondi::PasDArrondi);
}

// The meta-subject's "Matiere" under the answer, made on first use.
TNoeudXml NoeudMetaMatiere(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AMetaMatiere) {
  const TNoeudXml n = TXmlDonneesMetaMatiere::GetNoeudParNumero(AReponse, u"Matiere", AMetaMatiere);
  if (!n.EstNul()) return n;
  const auto* meta = ABase.XiMetaMatiere()->Lire(AMetaMatiere);
  return TXmlDonneesMetaMatiere::CreerNoeud(AReponse, u"Matiere", AMetaMatiere, -1,
                                            meta ? core::String(meta->Libelle) : core::String(),
                                            web::protocol::kPositionTable);
}

void EcrireMoyennes(TNoeudXml AAnnee, TypeNote AEleve, TypeNote AClasse) {
  TXmlDonneesVelmare::CreerNote(AAnnee, u"MoyenneEleve", AEleve);
  TXmlDonneesVelmare::CreerNote(AAnnee, u"MoyenneClasse", AClasse);
}

// The call computed over the year, in the class's official kind.
TContexteAppel ContexteAnnee(const TContexteAppel& AContexte, Cardinal AClasse) {
  TContexteAppel annee = AContexte.PourPeriode(
      AContexte.Base.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnAnnuelle),
      as::TypeChoixNotation::AnneeComplete);
  annee.Periode.GenreNotationCourant = AContexte.Base.XiClasse()->GetGenreNotation(AClasse);
  return annee;
}

}  // namespace

void THttpDonneesStage::PageSuiviPluriannuel(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  if (!ExisteHistorique(b)) {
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
  const std::vector<ma::TypeHistorique> historique = HistoriqueDeLEleve(b, eleve);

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
    const TNoeudXml n = X::CreerCategorie(NoeudMetaMatiere(b, AReponse, h.NumeroMetaMatiere), u"Annee",
                                          static_cast<Integer>(h.Annee), -1);
    EcrireMoyennes(n, SurLeBaremeDeLaBase(h.MoyenneEleve), SurLeBaremeDeLaBase(h.MoyenneClasse));
  }

  // The year's averages per meta-subject, from its first service; the
  // services are gathered first, the averages walk them again.
  const TContexteAppel surLAnnee = ContexteAnnee(AContexte, classe);
  const TPorteeContexte portee(surLAnnee);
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
    const TNoeudXml m = NoeudMetaMatiere(b, AReponse, meta);
    if (!X::GetCategorieParGenre(m, u"Annee", courante).EstNul()) continue;
    const TypeNote moyenneEleve = business::people::CalculerMoyennesEleveDeLaMetaMatiere(meta, 0, classe).Nette;
    const TypeNote moyenneClasse = business::people::CalculerMoyennesClasseDeLaMetaMatiere(meta, 0).Nette;
    EcrireMoyennes(X::CreerCategorie(m, u"Annee", courante, -1), moyenneEleve, moyenneClasse);
  }
}

namespace {

using E = webserver::TypeGenreEspace;
namespace bp = business::people;

// Black on a light background, white on a dark one, as printed reports do.
webserver::TColor CouleurTexteContrastee(webserver::TColor AFond) {
  return core::FondSombre(static_cast<std::uint32_t>(AFond)) ? bp::kCouleurBlanche : bp::CouleurRVB(0, 0, 0);
}

// The event's entity with its colours; white for a deleted file object.
void Evenement(TNoeudXml APere, Cardinal AObjetDossier) {
  const TNoeudXml n = TXmlDonneesObjetDossier::CreerNoeud(APere, u"Evenement", AObjetDossier);
  const webserver::TColor fond = bp::CouleurObjetDossier(AObjetDossier);
  X::CreerColor(n, u"Couleur", fond);
  X::CreerColor(n, u"CouleurText", CouleurTexteContrastee(fond));
}

// A referent teacher of the internship may edit; another teacher as his
// rights profile's web right says; no profile, no editing.
bool ProfesseurPeutEditer(TBaseXiVlq& b, Cardinal AStage, Cardinal AProfesseur) {
  if (b.XiRelationStageProfesseur()->NumeroArticleDeStageEtProfesseur(AStage, AProfesseur) != 0) return true;
  const auto* prof = b.XiProfesseur()->Lire(AProfesseur);
  const auto* profil = prof && b.XiAutorisationProfesseur() ? b.XiAutorisationProfesseur()->Lire(prof->NumeroAutorisation)
                                                            : nullptr;
  return profil && profil->AutInternet.AutStage.SaisieSuivi;
}

void Entreprise(TBaseXiVlq& b, TNoeudXml AStage, const model::schoollife::TypeStage& AArticle, E AEspace) {
  const TNoeudXml n = TXmlDonneesEntreprise::CreerNoeud(AStage, u"Entreprise", AArticle.NumeroEntreprise);
  const auto* e = AEspace == E::Espace_Professeur ? b.XiEntreprise()->Lire(AArticle.NumeroEntreprise) : nullptr;
  if (!e) return;
  X::CreerString(n, u"Adresse1", e->Adresse1);
  X::CreerString(n, u"Adresse2", e->Adresse2);
  X::CreerString(n, u"Adresse3", e->Adresse3);
  X::CreerString(n, u"Adresse4", e->Adresse4);
  X::CreerString(n, u"CodePostal", e->CodePostal);
  X::CreerString(n, u"Ville", e->Ville);
  X::CreerString(n, u"TelFixe", e->TelephoneFixe);
  X::CreerString(n, u"Fax", e->NumeroFax);
  if (const auto* pays = e->NumeroPays && b.XiPays() ? b.XiPays()->Lire(e->NumeroPays) : nullptr)
    X::CreerString(n, u"Pays", core::String(pays->Nom));
}

void MaitresDeStage(TBaseXiVlq& b, TNoeudXml AStage, Cardinal ANumeroStage, E AEspace, Cardinal AUtilisateur) {
  const core::TCardinalDynArray tous = b.XiRelationStageMaitreDeStage()->NumerosMaitresDeStageDeStageNumero(ANumeroStage);
  core::TCardinalDynArray maitres;
  for (const Cardinal m : tous)
    if (AEspace != E::Espace_Entreprise || m == AUtilisateur) maitres.push_back(m);
  for (const Cardinal m : maitres) {
    if (!b.XiMaitreDeStage()->Existe(m)) continue;
    const TNoeudXml n = TXmlDonneesMaitreDeStage::CreerNoeud(
        AStage, u"MaitreDeStage", m, -1,
        bp::TChaineMaitreDeStage::StrNomEtPrenoms(m, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom, false));
    X::CreerString(n, u"Appreciation",
                   bp::TChaineRelationStageMaitreDeStage::StrAppreciationDeStageEtMaitreDeStage(ANumeroStage, m, false));
    if (AEspace != E::Espace_Professeur) continue;
    X::CreerString(n, u"TelFixe", bp::TChaineMaitreDeStage::StrTelFixe(m, false));
    X::CreerString(n, u"TelPortable", bp::TChaineMaitreDeStage::StrTelPortable(m, false));
    X::CreerString(n, u"Fax", bp::TChaineMaitreDeStage::StrFax(m, false));
    X::CreerString(n, u"Email", bp::TChaineMaitreDeStage::StrEmail(m));
  }
}

}  // namespace

void THttpDonneesStage::PageGeneral(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  const E espace = web::protocol::EspaceDeBureau(AContexte.Espace);
  if (espace == E::Espace_Entreprise)
    THttpDonneesListeMaitreDeStage::Stages(AReponse, ARequete, AContexte);
  else
    THttpDonneesListeDEleve::Stages(AReponse, ARequete, AContexte);
  const TNoeudXml evenements = X::CreerCategorie(AReponse, u"Evenements", -1, -1);
  for (const Cardinal o :
       bp::TObjetDossier::GetListeArticleDeGenreCategorieDossier(model::shared::TypeGenreCategorieDossier::CD_Stage))
    Evenement(evenements, o);
  const TNoeudXml lieux = X::CreerCategorie(AReponse, u"Lieux", -1, -1);
  for (const Cardinal l : bp::TListeLieuDossier::GetTableauArticlesDeGenre(model::shared::TypeGenreLieuDossier::LD_Stage))
    TXmlDonneesLieuDossier::CreerNoeud(lieux, u"Lieu", l);
}

void THttpDonneesStage::PageSuivi(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  const E espace = web::protocol::EspaceDeBureau(AContexte.Espace);
  Cardinal stage = 0, eleve = 0, utilisateur = 0;
  TXmlDonneesStage::GetNumeroNoeud(stage, ARequete, u"Stage");
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  if (espace == E::Espace_Professeur) TXmlDonneesProfesseur::GetNumeroNoeud(utilisateur, ARequete, u"Utilisateur");
  else if (espace == E::Espace_Entreprise) TXmlDonneesMaitreDeStage::GetNumeroNoeud(utilisateur, ARequete, u"Utilisateur");
  const auto* s = stage && b.XiStage() ? b.XiStage()->Lire(stage) : nullptr;
  if (!s || eleve == 0 || s->NumeroEleve != eleve) return;
  const model::schoollife::TypeStage article = *s;
  const TNoeudXml n = TXmlDonneesStage::CreerNoeud(AReponse, u"Stage", stage);
  X::CreerDateTime(n, u"DateDebut", article.DateDebut, true);
  X::CreerDateTime(n, u"DateFin", article.DateFin, true);
  X::CreerString(n, u"SujetDetaille", bp::TChaineStage::StrSujetDetaille(article, false));
  X::CreerBoolean(n, u"ConventionSignee", article.SignatureConvention);
  Entreprise(b, n, article, espace);
  X::CreerBoolean(n, u"AvecSuivi", espace != E::Espace_Eleve);
  const bool edition = espace == E::Espace_Entreprise || (espace == E::Espace_Professeur && utilisateur != 0 &&
                                                          ProfesseurPeutEditer(b, stage, utilisateur));
  X::CreerBoolean(n, u"AvecEdition", edition);
  MaitresDeStage(b, n, stage, espace, utilisateur);
  // The kind is the session's; a missing session gives none.
  if (b.XiSessionDeStage() && b.XiSessionDeStage()->Existe(article.NumeroSessionDeStage))
    TXmlDonneesTypeDeStage::CreerNoeud(n, u"TypeDeStage", bp::TStage::GetNumeroTypeDeStageDArticle(article));
  for (const Cardinal p : b.XiRelationStageProfesseur()->NumerosProfesseursDeStageNumero(stage))
    TXmlDonneesProfesseur::CreerNoeud(n, u"Professeur", p);
  for (const Cardinal sv : b.XiSuiviStage()->NumerosArticlesDeStageNumero(stage)) {
    const auto* suivi = b.XiSuiviStage()->Lire(sv);
    if (!suivi) continue;
    const model::schoollife::TypeSuiviStage ligne = *suivi;
    const TNoeudXml m = TXmlDonneesSuiviStage::CreerNoeud(n, u"SuiviStage", sv);
    X::CreerDateTime(m, u"Date", ligne.Date, false);
    X::CreerString(m, u"Commentaire", bp::TChaineSuiviStage::StrCommentaire(ligne));
    Evenement(m, ligne.NumeroObjetDossier);
    TXmlDonneesLieuDossier::CreerNoeud(m, u"Lieu", ligne.NumeroLieuDossier);
  }
}

void InscrireProducteurStage() {
  using web::protocol::TypeAppelProducteur;
  InscrireProducteurPage(u"PageSuiviPluriannuel", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesStage::PageSuiviPluriannuel(AAppel.Reponse, AAppel.Requete, AContexte);
  });
  InscrireProducteurPage(u"PageStage.General", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesStage::PageGeneral(AAppel.Reponse, AAppel.Requete, AContexte);
  });
  InscrireProducteurPage(u"PageAppreciationFinDeStage",
                         [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesStage::PageSuivi(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages
