#include "web/pages/VlqHttpDonneesListeProfesseur.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/TableauIndex.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesListePeriodes.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"

namespace web::pages {

using model::shared::TypeGenreOngletInternet;
using O = TypeGenreOngletInternet;
using model::queries::TBaseXiVlq;
using X = web::protocol::TXmlDonneesProduit;

namespace {

constexpr Integer G(O AOnglet) { return static_cast<Integer>(AOnglet); }

bool EstParmi(Integer AGenre, std::initializer_list<O> AOnglets) {
  return std::any_of(AOnglets.begin(), AOnglets.end(), [&](O o) { return G(o) == AGenre; });
}

model::queries::TNumeroProfil ProfilInternet(TBaseXiVlq& ABase, Cardinal AProfesseur) {
  return model::queries::TNumeroProfil(ABase.XiProfesseur()->NumeroAutorisationDeProfesseurNumero(AProfesseur));
}

// The class has competence-pillar rows: any pillar for the assessments
// tab, the tab's own pillar otherwise (none when that pillar is missing).
bool ClasseAvecPilier(TBaseXiVlq& ABase, Cardinal AClasse, bool ATousPiliers, Cardinal APilier) {
  auto* relations = ABase.XiRelationClassePilierDeCompetence();
  if (ATousPiliers) return relations->ExisteArticleDeClasse(AClasse);
  return APilier != 0 && relations->ExisteArticlesDeClasseEtPilier(AClasse, APilier);
}
// A group has the rows of its classes.
bool GroupeAvecPilier(TBaseXiVlq& ABase, Cardinal AGroupe, bool ATousPiliers, Cardinal APilier) {
  auto* requetes = ABase.RequetesCompetence();
  if (ATousPiliers) return requetes->ExisteRelationsClassePilierDeGroupe(AGroupe);
  return APilier != 0 && requetes->ExisteRelationsClassePilierDeGroupeEtPilier(AGroupe, APilier);
}

// The pillar a tab works on: the B2I one for the two B2I tabs.
Cardinal PilierDuGenre(TBaseXiVlq& ABase, Integer AGenre, Cardinal APilier) {
  if (EstParmi(AGenre, {O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}))
    return ABase.XiPilierDeCompetence()->GetNumeroB2I();
  return APilier;
}

void EcrireService(TNoeudXml ANoeud, Cardinal AService) {
  if (AService != 0) TXmlDonneesService::CreerNoeud(ANoeud, u"Service", AService);
}

// The teacher teaches the student, in the class or in one of the student's
// groups, a service of a subject the student takes for the meta-subject.
bool EnseigneMetaMatiereALEleve(TBaseXiVlq& b, Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal AEleve,
                                Cardinal AClasse) {
  std::set<Cardinal> matieres;
  for (Cardinal r : b.XiRelationMetaMatiereEleve()->NumerosArticlesDEleveNumero(AEleve))
    if (const auto* x = b.XiRelationMetaMatiereEleve()->Lire(r);
        x && x->NumeroMetaMatiere == AMetaMatiere && x->NumeroMatiere != 0)
      matieres.insert(x->NumeroMatiere);
  if (matieres.empty()) return false;
  for (Cardinal n : b.XiService()->NumerosArticlesDeProfesseurNumero(AProfesseur)) {
    const auto* s = b.XiService()->Lire(n);
    if (!s || !matieres.contains(s->NumeroMatiere)) continue;
    if (s->NumeroClasse != 0 && s->NumeroClasse == AClasse) return true;
    if (s->NumeroGroupe != 0 &&
        !b.XiRelationGroupeEleve()->NumerosArticlesDEleveEtGroupe(AEleve, s->NumeroGroupe).empty())
      return true;
  }
  return false;
}

// The listing's teacher may enter the brevet appraisals as a principal
// teacher: the web profile's right to enter the general appraisals.
bool AutorisationProfPrincipalBrevet(const TContexteAppel& APage) {
  const Cardinal p = APage.Professeur;
  return p > 1 && APage.Base.RequetesAutorisation()->LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger(
                      ProfilInternet(APage.Base, p));
}

// A teacher's candidate classes and groups, read once for all the tabs of
// one Onglets call instead of once per tab; the other routines read them
// each time (no record).
struct TCandidats {
  std::optional<core::TCardinalDynArray> Classes[3];  // of services, with courses, whole classes
  std::optional<std::set<Cardinal>> Groupes[2];       // without, with the services of his classes
};

// 0: the classes of his services, 1: with those of his courses, 2: his whole classes.
core::TCardinalDynArray ClassesCandidates(TCandidats* ACandidats, Cardinal AProfesseur, int ASorte) {
  const auto calculer = [&] {
    using business::people::TListeProfesseur;
    return ASorte == 2 ? TListeProfesseur::GetTableauClassesEntieresDeProfesseur(AProfesseur)
                       : TListeProfesseur::GetTableauClassesDeProfesseur(AProfesseur, ASorte == 1);
  };
  if (!ACandidats) return calculer();
  auto& e = ACandidats->Classes[ASorte];
  if (!e) e = calculer();
  return *e;
}

// Each group once, by ascending number, however many services reach it.
std::set<Cardinal> GroupesCandidats(TBaseXiVlq& ABase, TCandidats* ACandidats, Cardinal AProfesseur,
                                    bool AAvecClasses) {
  const auto calculer = [&] {
    core::TTableauIndices trouves;
    GroupesDuProfesseur(ABase, trouves, AProfesseur, AAvecClasses);
    const auto items = trouves.Items();
    return std::set<Cardinal>(items.begin(), items.end());
  };
  if (!ACandidats) return calculer();
  auto& e = ACandidats->Groupes[AAvecClasses ? 1 : 0];
  if (!e) e = calculer();
  return *e;
}

// The routines' work, for the teacher of APage, whom the caller's portee
// has put in force.

void DisciplinesBrevetDe(const TContexteAppel& APage, TNoeudXml ANoeudClasse, Cardinal AClasse) {
  TBaseXiVlq& b = APage.Base;
  const Cardinal professeur = APage.Professeur;
  const auto eleves = business::people::ElevesDeLaClasseSurLAnnee(AClasse);
  std::vector<Cardinal> examens;
  for (Cardinal e : eleves)
    if (const auto* r = b.XiEleve()->Lire(e);
        r && r->NumeroExamenScolaire != 0 &&
        std::find(examens.begin(), examens.end(), r->NumeroExamenScolaire) == examens.end())
      examens.push_back(r->NumeroExamenScolaire);
  auto* relations = b.XiRelationExamenScolaireMetaMatiere();
  std::vector<Cardinal> metaMatieres;
  for (Cardinal x : examens)
    for (Cardinal m : relations->NumerosMetaMatieresDExamenScolaireNumero(x)) {
      const auto* r = relations->Lire(relations->NumeroArticleDExamenScolaireEtMetaMatiere(x, m));
      if (!r || (r->Facultatif && r->NonCalculee)) continue;
      if (std::find(metaMatieres.begin(), metaMatieres.end(), m) == metaMatieres.end()) metaMatieres.push_back(m);
    }
  const bool principal = b.XiClasse()->EstProfPrincipalDeLaClasse(AClasse, professeur);
  for (Cardinal m : metaMatieres) {
    if (!b.XiMetaMatiere()->Lire(m)) continue;
    const bool enseigne = std::any_of(eleves.begin(), eleves.end(), [&](Cardinal e) {
      return EnseigneMetaMatiereALEleve(b, professeur, m, e, AClasse);
    });
    if (!enseigne && !principal) continue;
    TXmlDonneesMetaMatiere::CreerNoeud(ANoeudClasse, u"DisciplineBrevet", m, -1, web::protocol::kLibelleCourant, -1,
                                       enseigne || AutorisationProfPrincipalBrevet(APage));
  }
}

bool ClassesDe(const TContexteAppel& APage, TCandidats* ACandidats, Integer AGenreOnglet, TNoeudXml ANoeud,
               Cardinal AService, Cardinal APilier) {
  TBaseXiVlq& b = APage.Base;
  const Cardinal professeur = APage.Professeur;
  auto* classes = b.XiClasse();
  const bool principal = AGenreOnglet == G(O::Onglet_Saisie_AppreciationsGenerales) ||
                         (EstParmi(AGenreOnglet, {O::Onglet_Releve, O::Onglet_Bulletin}) &&
                          !business::people::AccesToutBulletin(professeur, true));

  core::TCardinalDynArray candidates;
  if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationDeFinDeStage) &&
      b.RequetesAutorisation()->LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger(
          ProfilInternet(b, professeur))) {
    for (Cardinal c : classes->NumerosArticles())
      if (!classes->EstLArticleVide(c)) candidates.push_back(c);
  } else if (EstParmi(AGenreOnglet, {O::Onglet_Saisie_Absences, O::Onglet_Evaluation})) {
    candidates = ClassesCandidates(ACandidats, professeur, 2);
  } else {
    candidates = ClassesCandidates(ACandidats, professeur, AGenreOnglet == G(O::Onglet_General_Racine) ? 1 : 0);
  }
  const Cardinal pilier = PilierDuGenre(b, AGenreOnglet, APilier);
  const bool troisieme =
      EstParmi(AGenreOnglet, {O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline});
  const Cardinal niveau3 = troisieme ? b.XiNiveau()->GetNumeroNiveauTroisieme() : 0;
  const auto* service = AService != 0 ? b.XiService()->Lire(AService) : nullptr;

  bool ecrit = false;
  for (Cardinal c : candidates) {
    const auto* classe = classes->Lire(c);
    if (!classe) continue;
    if (principal && !classes->EstProfPrincipalDeLaClasse(c, professeur)) continue;
    if (troisieme && (niveau3 == 0 || classe->NumeroNiveau != niveau3)) continue;
    if (AGenreOnglet == G(O::Onglet_Evaluation) && !ClasseAvecPilier(b, c, true, 0)) continue;
    if (EstParmi(AGenreOnglet, {O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}) &&
        !ClasseAvecPilier(b, c, false, pilier))
      continue;
    if (AService != 0 && (!service || service->NumeroClasse != c)) continue;
    if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationDeFinDeStage) &&
        !b.XiRelationSessionDeStageClasse()->ExisteSessionDeClasseNumero(c))
      continue;
    TNoeudXml n = TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", c, 1);
    if (AGenreOnglet == G(O::Onglet_General_Racine))
      THttpDonneesListePerdioesNotation::AjouterPeriodesDeClasse(b, n, c, AService, true);
    if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline)) DisciplinesBrevetDe(APage, n, c);
    EcrireService(n, AService);
    ecrit = true;
  }
  return ecrit;
}

bool GroupesDe(const TContexteAppel& APage, TCandidats* ACandidats, Integer AGenreOnglet, TNoeudXml ANoeud,
               Cardinal AService, Cardinal APilier) {
  if (EstParmi(AGenreOnglet, {O::Onglet_Releve, O::Onglet_Bulletin, O::Onglet_Saisie_AppreciationsGenerales}))
    return false;
  TBaseXiVlq& b = APage.Base;
  const std::set<Cardinal> groupes = GroupesCandidats(
      b, ACandidats, APage.Professeur,
      EstParmi(AGenreOnglet, {O::Onglet_General_Racine, O::Onglet_CahierDeTexte, O::Onglet_Saisie_AppreciationsBulletin,
                              O::Onglet_Saisie_AppreciationsReleve}));
  const Cardinal pilier = PilierDuGenre(b, AGenreOnglet, APilier);
  const auto* service = AService != 0 ? b.XiService()->Lire(AService) : nullptr;
  bool ecrit = false;
  for (Cardinal g : groupes) {
    if (!b.XiGroupe()->Lire(g)) continue;
    if (AGenreOnglet == G(O::Onglet_Evaluation) && !GroupeAvecPilier(b, g, true, 0)) continue;
    if (EstParmi(AGenreOnglet, {O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}) &&
        !GroupeAvecPilier(b, g, false, pilier))
      continue;
    if (AService != 0 && (!service || service->NumeroGroupe != g)) continue;
    TNoeudXml n = TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Classe", g, 2);
    if (AGenreOnglet == G(O::Onglet_General_Racine))
      THttpDonneesListePerdioesNotation::AjouterPeriodesDeGroupe(b, n, g, true);
    EcrireService(n, AService);
    ecrit = true;
  }
  return ecrit;
}

bool ClassesEtGroupesDe(const TContexteAppel& APage, TCandidats* ACandidats, Integer AGenreOnglet,
                        TypeGenreEspace AGenreEspace, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  const bool sansOnglet = EstParmi(AGenreOnglet, {O::Onglet_General_Racine, O::Onglet_Competences}) ||
                          AGenreEspace == TypeGenreEspace::Espace_Etablissement;
  TNoeudXml noeud = sansOnglet ? ANoeud : X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1);
  bool ecrit = ClassesDe(APage, ACandidats, AGenreOnglet, noeud, AService, APilier);
  if (EstParmi(AGenreOnglet,
               {O::Onglet_General_Racine, O::Onglet_CahierDeTexte, O::Onglet_Saisie_Notes,
                O::Onglet_Saisie_AppreciationsBulletin, O::Onglet_Saisie_Absences, O::Onglet_Saisie_AppreciationsReleve,
                O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier, O::Onglet_Evaluation}))
    ecrit = GroupesDe(APage, ACandidats, AGenreOnglet, noeud, AService, APilier) || ecrit;
  return ecrit;
}

bool PiliersDe(const TContexteAppel& APage, TCandidats* ACandidats, TNoeudXml ANoeud, Integer AGenreOnglet) {
  TBaseXiVlq& b = APage.Base;
  auto* piliers = b.XiPilierDeCompetence();
  TNoeudXml onglet = X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1);
  bool reste = false;
  for (Cardinal p : piliers->NumerosArticlesTriesParOrdre()) {
    if (!piliers->Lire(p) || !b.RequetesAutorisation()->LeProfesseurAAccesALaCompetencePilier(APage.Professeur, p))
      continue;
    TNoeudXml n = TXmlDonneesPilierDeCompetence::CreerNoeud(onglet, u"Pilier", p);
    X::CreerBoolean(n, u"AvecService", piliers->LePilierDeCompetenceEstLVEA2(p));
    if (ClassesEtGroupesDe(APage, ACandidats, AGenreOnglet, TypeGenreEspace::Espace_Professeur, n, 0, p))
      reste = true;
    else
      onglet.SupprimerEnfant(n);
  }
  return reste;
}

}  // namespace

namespace THttpDonneesListeDeProfesseur {

void Onglets(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud, TEnsembleOnglets& AOnglets,
             TypeGenreEspace AGenreEspace) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  TCandidats candidats;
  for (O o : {O::Onglet_Actualites, O::Onglet_Agenda, O::Onglet_Menus, O::Onglet_Vacances, O::Onglet_EmploiDuTemps,
              O::Onglet_Compte, O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences, O::Onglet_InfosPerso})
    AOnglets.Inclure(o);
  ClassesEtGroupesDe(page, &candidats, G(O::Onglet_General_Racine), AGenreEspace, ANoeud, 0, 0);
  for (O o : {O::Onglet_CahierDeTexte, O::Onglet_Evaluation, O::Onglet_Competences, O::Onglet_B2I_ParEleve,
              O::Onglet_B2I_ParPilier, O::Onglet_Saisie_Notes, O::Onglet_Saisie_AppreciationsBulletin,
              O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Saisie_AppreciationsGenerales, O::Onglet_Bulletin,
              O::Onglet_Releve, O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
              O::Onglet_Dossier, O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_EmploiDuTempsClasse,
              O::Onglet_CahierDeTextesClasse, O::Onglet_FicheScolaire}) {
    const bool offre = o == O::Onglet_Competences
                           ? PiliersDe(page, &candidats, ANoeud, G(o))
                           : ClassesEtGroupesDe(page, &candidats, G(o), AGenreEspace, ANoeud, 0, 0);
    if (offre) AOnglets.Inclure(o);
  }
}

bool ClassesEtGroupes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer /*AEtape*/, Integer AGenreOnglet,
                      TypeGenreEspace AGenreEspace, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  return ClassesEtGroupesDe(page, nullptr, AGenreOnglet, AGenreEspace, ANoeud, AService, APilier);
}

bool Classes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer /*AEtape*/, Integer AGenreOnglet,
             TypeGenreEspace /*AGenreEspace*/, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  return ClassesDe(page, nullptr, AGenreOnglet, ANoeud, AService, APilier);
}

bool Groupes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer /*AEtape*/, Integer AGenreOnglet,
             TypeGenreEspace /*AGenreEspace*/, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  return GroupesDe(page, nullptr, AGenreOnglet, ANoeud, AService, APilier);
}

bool PiliersDeCompetence(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud, Integer AGenreOnglet,
                         TypeGenreEspace /*AGenreEspace*/) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  return PiliersDe(page, nullptr, ANoeud, AGenreOnglet);
}

void DisciplinesBrevet(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeudClasse,
                       TypeGenreEspace /*AGenreEspace*/, Cardinal AClasse) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  DisciplinesBrevetDe(page, ANoeudClasse, AClasse);
}

bool ClassesEtGroupesDeCours(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud,
                             Integer AGenreOnglet) {
  const TContexteAppel page = AContexte.PourProfesseur(AProfesseur);
  const TPorteeContexte portee(page);
  TBaseXiVlq& b = page.Base;
  TNoeudXml onglet = X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1);
  std::vector<Cardinal> classes, groupes;
  const auto ajouter = [](std::vector<Cardinal>& AListe, Cardinal ANumero) {
    if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
  };
  for (Cardinal c : b.XiRelationCoursRessource()->NumerosCoursDeProfesseurNumero(AProfesseur)) {
    const auto* cours = b.XiCours()->Lire(c);
    if (!cours) continue;
    ajouter(classes, cours->NumeroClasse);
    if (cours->NumeroGroupe == 0) continue;
    for (Cardinal k : b.RequetesGroupe()->NumerosClassesDuGroupeNumero(cours->NumeroGroupe)) ajouter(classes, k);
    if (AGenreOnglet == G(O::Onglet_CahierDeTexte)) ajouter(groupes, cours->NumeroGroupe);
  }
  bool ecrit = false;
  for (Cardinal c : classes)
    if (b.XiClasse()->Lire(c)) {
      TXmlDonneesClasse::CreerNoeud(onglet, u"Classe", c, 1);
      ecrit = true;
    }
  for (Cardinal g : groupes)
    if (b.XiGroupe()->Lire(g)) {
      TXmlDonneesGroupe::CreerNoeud(onglet, u"Classe", g, 2);
      ecrit = true;
    }
  return ecrit;
}

}  // namespace THttpDonneesListeDeProfesseur

namespace THttpDonneesListeDInspecteurPedagogique {

bool DisciplinesEtProfesseurs(const TContexteAppel& AContexte, Cardinal AInspecteur, TNoeudXml ANoeud,
                              Integer /*AGenreOnglet*/, TypeGenreEspace AGenreEspace) {
  TBaseXiVlq& b = AContexte.Base;
  const auto disciplines = b.XiRelationInspecteurDiscipline()->NumerosDisciplinesDInspecteurNumero(AInspecteur);
  bool ecrit = false;
  for (Cardinal d : disciplines) {
    if (!b.XiDiscipline()->Lire(d)) continue;
    TNoeudXml noeud = disciplines.size() == 1 ? ANoeud
                                              : TXmlDonneesDiscipline::CreerNoeud(ANoeud, u"GroupeRessources", d, -1,
                                                                                  web::protocol::kLibelleCourant,
                                                                                  web::protocol::kPositionTable);
    for (Cardinal p : business::people::TProfesseur::GetListeProfesseurDeDiscipline(d)) {
      if (!b.XiProfesseur()->EstUnProfReel(p) || !b.XiProfesseur()->Lire(p)) continue;
      TNoeudXml ressource = TXmlDonneesProfesseur::CreerNoeud(noeud, u"Ressource", p, 3, StrNomProfesseur(p),
                                                              web::protocol::kPositionTable);
      TEnsembleOnglets inutilise;
      THttpDonneesListeDeProfesseur::Onglets(AContexte, p, ressource, inutilise, AGenreEspace);
      ecrit = true;
    }
  }
  return ecrit;
}

}  // namespace THttpDonneesListeDInspecteurPedagogique

}  // namespace web::pages
