#include "web/pages/VlqHttpDonneesListeProfesseur.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/TableauIndex.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesListePeriodes.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_VlqAutorisation.h"

namespace web::pages {

using model::shared::TypeGenreOngletInternet;
using O = TypeGenreOngletInternet;
using X = web::protocol::TXmlDonneesProduit;

namespace {

model::queries::TBaseXiVlq& Base() { return model::queries::BaseXiVlqCourante(); }

constexpr Integer G(O AOnglet) { return static_cast<Integer>(AOnglet); }

bool EstParmi(Integer AGenre, std::initializer_list<O> AOnglets) {
  return std::any_of(AOnglets.begin(), AOnglets.end(), [&](O o) { return G(o) == AGenre; });
}

void EnseignantCourant(Cardinal AProfesseur) { business::assessment::ChangerProfesseurCourant(AProfesseur); }

model::queries::TNumeroProfil ProfilInternet(Cardinal AProfesseur) {
  return model::queries::TNumeroProfil(Base().XiProfesseur()->NumeroAutorisationDeProfesseurNumero(AProfesseur));
}

// The class-pillar relation still holds its rows' idents only: it names no
// class nor pillar, so no class or group has pillar rows yet.
bool ClasseAvecPilier(Cardinal /*AClasse*/, Cardinal /*APilier*/) { return false; }
bool GroupeAvecPilier(Cardinal /*AGroupe*/, Cardinal /*APilier*/) { return false; }
// Likewise the internship sessions' relation with the classes.
bool ClasseAvecSessionDeStage(Cardinal /*AClasse*/) { return false; }


// The pillar a tab works on: the B2I one for the two B2I tabs.
Cardinal PilierDuGenre(Integer AGenre, Cardinal APilier) {
  if (EstParmi(AGenre, {O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}))
    return Base().XiPilierDeCompetence()->GetNumeroB2I();
  return APilier;
}

void EcrireService(TNoeudXml ANoeud, Cardinal AService) {
  if (AService != 0) TXmlDonneesService::CreerNoeud(ANoeud, u"Service", AService);
}

// The teacher teaches the student, in the class or in one of the student's
// groups, a service of a subject the student takes for the meta-subject.
bool EnseigneMetaMatiereALEleve(Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal AEleve, Cardinal AClasse) {
  auto& b = Base();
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

// The current teacher may enter the brevet appraisals as a principal
// teacher: the web profile's right to enter the general appraisals.
bool AutorisationProfPrincipalBrevet() {
  const Cardinal p = business::assessment::GetNumeroProfesseurCourant();
  return p > 1 && Base().RequetesAutorisation()->LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger(
                      ProfilInternet(p));
}

// A teacher's candidate classes and groups, read once for all the tabs of
// one Onglets call instead of once per tab. Main thread only, like the rest.
struct TCandidats {
  Cardinal Professeur = 0;
  std::optional<core::TCardinalDynArray> Classes[3];  // of services, with courses, whole classes
  std::optional<std::set<Cardinal>> Groupes[2];       // without, with the services of his classes
};
TCandidats* gCandidats = nullptr;

class TPortee {
 public:
  explicit TPortee(Cardinal AProfesseur) : FPrecedent(gCandidats) {
    FCandidats.Professeur = AProfesseur;
    gCandidats = &FCandidats;
  }
  ~TPortee() { gCandidats = FPrecedent; }
  TPortee(const TPortee&) = delete;
  TPortee& operator=(const TPortee&) = delete;

 private:
  TCandidats FCandidats;
  TCandidats* FPrecedent;
};

// 0: the classes of his services, 1: with those of his courses, 2: his whole classes.
core::TCardinalDynArray ClassesCandidates(Cardinal AProfesseur, int ASorte) {
  const auto calculer = [&] {
    using business::people::TListeProfesseur;
    return ASorte == 2 ? TListeProfesseur::GetTableauClassesEntieresDeProfesseur(AProfesseur)
                       : TListeProfesseur::GetTableauClassesDeProfesseur(AProfesseur, ASorte == 1);
  };
  if (!gCandidats || gCandidats->Professeur != AProfesseur) return calculer();
  auto& e = gCandidats->Classes[ASorte];
  if (!e) e = calculer();
  return *e;
}

// Each group once, by ascending number, however many services reach it.
std::set<Cardinal> GroupesCandidats(Cardinal AProfesseur, bool AAvecClasses) {
  const auto calculer = [&] {
    core::TTableauIndices trouves;
    GroupesDuProfesseur(trouves, AProfesseur, AAvecClasses);
    const auto items = trouves.Items();
    return std::set<Cardinal>(items.begin(), items.end());
  };
  if (!gCandidats || gCandidats->Professeur != AProfesseur) return calculer();
  auto& e = gCandidats->Groupes[AAvecClasses ? 1 : 0];
  if (!e) e = calculer();
  return *e;
}

}  // namespace

namespace THttpDonneesListeDeProfesseur {

void Onglets(Cardinal AProfesseur, TNoeudXml ANoeud, TEnsembleOnglets& AOnglets, TypeGenreEspace AGenreEspace) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  TPortee portee(AProfesseur);
  for (O o : {O::Onglet_Actualites, O::Onglet_Agenda, O::Onglet_Menus, O::Onglet_Vacances, O::Onglet_EmploiDuTemps,
              O::Onglet_Compte, O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences, O::Onglet_InfosPerso})
    AOnglets.Inclure(o);
  ClassesEtGroupes(AProfesseur, 0, G(O::Onglet_General_Racine), AGenreEspace, ANoeud, 0, 0);
  for (O o : {O::Onglet_CahierDeTexte, O::Onglet_Evaluation, O::Onglet_Competences, O::Onglet_B2I_ParEleve,
              O::Onglet_B2I_ParPilier, O::Onglet_Saisie_Notes, O::Onglet_Saisie_AppreciationsBulletin,
              O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Saisie_AppreciationsGenerales, O::Onglet_Bulletin,
              O::Onglet_Releve, O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
              O::Onglet_Dossier, O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_EmploiDuTempsClasse,
              O::Onglet_CahierDeTextesClasse, O::Onglet_FicheScolaire}) {
    const bool offre = o == O::Onglet_Competences ? PiliersDeCompetence(AProfesseur, ANoeud, G(o), AGenreEspace)
                                                  : ClassesEtGroupes(AProfesseur, 0, G(o), AGenreEspace, ANoeud, 0, 0);
    if (offre) AOnglets.Inclure(o);
  }
}

bool ClassesEtGroupes(Cardinal AProfesseur, Integer AEtape, Integer AGenreOnglet, TypeGenreEspace AGenreEspace,
                      TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  const bool sansOnglet = EstParmi(AGenreOnglet, {O::Onglet_General_Racine, O::Onglet_Competences}) ||
                          AGenreEspace == TypeGenreEspace::Espace_Etablissement;
  TNoeudXml noeud = sansOnglet ? ANoeud : X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1);
  bool ecrit = Classes(AProfesseur, AEtape, AGenreOnglet, AGenreEspace, noeud, AService, APilier);
  if (EstParmi(AGenreOnglet, {O::Onglet_General_Racine, O::Onglet_CahierDeTexte, O::Onglet_Saisie_Notes,
                              O::Onglet_Saisie_AppreciationsBulletin, O::Onglet_Saisie_Absences,
                              O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Competences, O::Onglet_B2I_ParEleve,
                              O::Onglet_B2I_ParPilier, O::Onglet_Evaluation}))
    ecrit = Groupes(AProfesseur, AEtape, AGenreOnglet, AGenreEspace, noeud, AService, APilier) || ecrit;
  return ecrit;
}

bool Classes(Cardinal AProfesseur, Integer /*AEtape*/, Integer AGenreOnglet, TypeGenreEspace AGenreEspace,
             TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  auto& b = Base();
  auto* classes = b.XiClasse();
  const bool principal =
      AGenreOnglet == G(O::Onglet_Saisie_AppreciationsGenerales) ||
      (EstParmi(AGenreOnglet, {O::Onglet_Releve, O::Onglet_Bulletin}) &&
       !business::people::AccesToutBulletin(AProfesseur, true));

  core::TCardinalDynArray candidates;
  if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationDeFinDeStage) &&
      b.RequetesAutorisation()->LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger(ProfilInternet(AProfesseur))) {
    for (Cardinal c : classes->NumerosArticles())
      if (!classes->EstLArticleVide(c)) candidates.push_back(c);
  } else if (EstParmi(AGenreOnglet, {O::Onglet_Saisie_Absences, O::Onglet_Evaluation})) {
    candidates = ClassesCandidates(AProfesseur, 2);
  } else {
    candidates = ClassesCandidates(AProfesseur, AGenreOnglet == G(O::Onglet_General_Racine) ? 1 : 0);
  }
  const Cardinal pilier = PilierDuGenre(AGenreOnglet, APilier);
  const bool troisieme =
      EstParmi(AGenreOnglet, {O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline});
  const Cardinal niveau3 = troisieme ? b.XiNiveau()->GetNumeroNiveauTroisieme() : 0;
  const auto* service = AService != 0 ? b.XiService()->Lire(AService) : nullptr;

  bool ecrit = false;
  for (Cardinal c : candidates) {
    const auto* classe = classes->Lire(c);
    if (!classe) continue;
    if (principal && !classes->EstProfPrincipalDeLaClasse(c, AProfesseur)) continue;
    if (troisieme && (niveau3 == 0 || classe->NumeroNiveau != niveau3)) continue;
    if (AGenreOnglet == G(O::Onglet_Evaluation) && !ClasseAvecPilier(c, 0)) continue;
    if (EstParmi(AGenreOnglet, {O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}) &&
        !ClasseAvecPilier(c, pilier))
      continue;
    if (AService != 0 && (!service || service->NumeroClasse != c)) continue;
    if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationDeFinDeStage) && !ClasseAvecSessionDeStage(c)) continue;
    TNoeudXml n = TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", c, 1);
    if (AGenreOnglet == G(O::Onglet_General_Racine))
      THttpDonneesListePerdioesNotation::AjouterPeriodesDeClasse(n, c, AService, true);
    if (AGenreOnglet == G(O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline))
      DisciplinesBrevet(AProfesseur, n, AGenreEspace, c);
    EcrireService(n, AService);
    ecrit = true;
  }
  return ecrit;
}

bool Groupes(Cardinal AProfesseur, Integer /*AEtape*/, Integer AGenreOnglet, TypeGenreEspace /*AGenreEspace*/,
             TNoeudXml ANoeud, Cardinal AService, Cardinal APilier) {
  if (EstParmi(AGenreOnglet, {O::Onglet_Releve, O::Onglet_Bulletin, O::Onglet_Saisie_AppreciationsGenerales}))
    return false;
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  auto& b = Base();
  const std::set<Cardinal> groupes =
      GroupesCandidats(AProfesseur, EstParmi(AGenreOnglet, {O::Onglet_General_Racine, O::Onglet_CahierDeTexte,
                                                             O::Onglet_Saisie_AppreciationsBulletin,
                                                             O::Onglet_Saisie_AppreciationsReleve}));
  const Cardinal pilier = PilierDuGenre(AGenreOnglet, APilier);
  const auto* service = AService != 0 ? b.XiService()->Lire(AService) : nullptr;
  bool ecrit = false;
  for (Cardinal g : groupes) {
    if (!b.XiGroupe()->Lire(g)) continue;
    if (AGenreOnglet == G(O::Onglet_Evaluation) && !GroupeAvecPilier(g, 0)) continue;
    if (EstParmi(AGenreOnglet, {O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier}) &&
        !GroupeAvecPilier(g, pilier))
      continue;
    if (AService != 0 && (!service || service->NumeroGroupe != g)) continue;
    TNoeudXml n = TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Classe", g, 2);
    if (AGenreOnglet == G(O::Onglet_General_Racine)) THttpDonneesListePerdioesNotation::AjouterPeriodesDeGroupe(n, g, true);
    EcrireService(n, AService);
    ecrit = true;
  }
  return ecrit;
}

bool PiliersDeCompetence(Cardinal AProfesseur, TNoeudXml ANoeud, Integer AGenreOnglet, TypeGenreEspace /*AGenreEspace*/) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  auto& b = Base();
  auto* piliers = b.XiPilierDeCompetence();
  TNoeudXml onglet = X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1);
  bool reste = false;
  for (Cardinal p : piliers->NumerosArticlesTriesParOrdre()) {
    if (!piliers->Lire(p) || !b.RequetesAutorisation()->LeProfesseurAAccesALaCompetencePilier(AProfesseur, p)) continue;
    TNoeudXml n = TXmlDonneesPilierDeCompetence::CreerNoeud(onglet, u"Pilier", p);
    X::CreerBoolean(n, u"AvecService", piliers->LePilierDeCompetenceEstLVEA2(p));
    if (ClassesEtGroupes(AProfesseur, 0, AGenreOnglet, TypeGenreEspace::Espace_Professeur, n, 0, p))
      reste = true;
    else
      onglet.SupprimerEnfant(n);
  }
  return reste;
}

void DisciplinesBrevet(Cardinal AProfesseur, TNoeudXml ANoeudClasse, TypeGenreEspace /*AGenreEspace*/,
                       Cardinal AClasse) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  auto& b = Base();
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
  const bool principal = b.XiClasse()->EstProfPrincipalDeLaClasse(AClasse, AProfesseur);
  for (Cardinal m : metaMatieres) {
    if (!b.XiMetaMatiere()->Lire(m)) continue;
    const bool enseigne = std::any_of(eleves.begin(), eleves.end(),
                                      [&](Cardinal e) { return EnseigneMetaMatiereALEleve(AProfesseur, m, e, AClasse); });
    if (!enseigne && !principal) continue;
    TXmlDonneesMetaMatiere::CreerNoeud(ANoeudClasse, u"DisciplineBrevet", m, -1, web::protocol::kLibelleCourant, -1,
                                       enseigne || AutorisationProfPrincipalBrevet());
  }
}

bool ClassesEtGroupesDeCours(Cardinal AProfesseur, TNoeudXml ANoeud, Integer AGenreOnglet) {
  TGardeContexteProducteur garde;
  EnseignantCourant(AProfesseur);
  auto& b = Base();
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

bool DisciplinesEtProfesseurs(Cardinal AInspecteur, TNoeudXml ANoeud, Integer /*AGenreOnglet*/,
                              TypeGenreEspace AGenreEspace) {
  TGardeContexteProducteur garde;
  auto& b = Base();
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
      THttpDonneesListeDeProfesseur::Onglets(p, ressource, inutilise, AGenreEspace);
      ecrit = true;
    }
  }
  return ecrit;
}

}  // namespace THttpDonneesListeDInspecteurPedagogique

}  // namespace web::pages
