#include "web/pages/VlqHttpDonneesListe.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqResponsable.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqStage.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_SousItem.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

using core::TDateTime;
using web::protocol::TXmlDonneesProduit;
using X = web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;

namespace {

using model::queries::TBaseXiVlq;

// What every list producer puts back: the current teacher and the
// calculation period. The lists only read rows by number; the one lookup
// and the one walk that move a cursor are guarded where they are called.
class TGardeProducteur {
 public:
  TGardeProducteur()
      : FProfesseur(business::assessment::ContexteProfesseurCourant()),
        FPeriode(business::assessment::TContextePeriodeNotation::Courant()) {}
  ~TGardeProducteur() {
    business::assessment::ContexteProfesseurCourant() = FProfesseur;
    business::assessment::TContextePeriodeNotation::Courant() = FPeriode;
  }
  TGardeProducteur(const TGardeProducteur&) = delete;
  TGardeProducteur& operator=(const TGardeProducteur&) = delete;

 private:
  business::assessment::TContexteProfesseurCourant FProfesseur;
  business::assessment::TEtatPeriodeNotation FPeriode;
};

TDateTime PremiereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->PremiereDate(); }
TDateTime DerniereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->DerniereDate(); }

// The students of a class (last class at the date) or a group (members at the date).
objectdb::TCardinalDynArray ElevesDeRessource(TBaseXiVlq& ABase, Cardinal ANumero, Integer AGenre, TDateTime ADebut,
                                              TDateTime AFin) {
  if (ANumero == 0) return {};
  auto* eleves = ABase.RequetesEleve();
  if (AGenre == 1) return eleves->ListeDesElevesDontLaDerniereClasseEst(ANumero, ADebut, AFin);
  if (AGenre == 2) return eleves->ListeDesElevesDuGroupeNumero(ANumero, ADebut, AFin);
  return {};
}

bool EstInactif(TBaseXiVlq& ABase, Cardinal ANumeroEleve) {
  const auto* e = ABase.XiEleve()->Lire(ANumeroEleve);
  return e && e->DateSortieEtablissement > 0 && e->DateSortieEtablissement < DateDuJour(ABase, false);
}

// The window of dates of a period number: 1 to 5 the built-in official
// periods, anything else the whole year.
void FenetreDePeriode(TBaseXiVlq& ABase, Cardinal APeriode, TDateTime& ADebut, TDateTime& AFin) {
  using PO = model::params::TypePeriodeNotationOfficielle;
  const auto& annee = *ABase.ParametresAnnee();
  const auto fin = [&](PO AP) { return annee.GetDateFinPeriodeNotationOfficielle(AP); };
  ADebut = annee.PremiereDate();
  AFin = annee.DerniereDate();
  switch (APeriode) {
    case 1: AFin = fin(PO::PremierTrimestre); break;
    case 2: ADebut = fin(PO::PremierTrimestre) + 1; AFin = fin(PO::SecondTrimestre); break;
    case 3: ADebut = fin(PO::SecondTrimestre) + 1; break;
    case 4: AFin = fin(PO::PremierSemestre); break;
    case 5: ADebut = fin(PO::PremierSemestre) + 1; break;
    default: break;
  }
}

// Installed at start: process-wide, none again at each reset of the process context.
TFiltreElevePilier& FiltreElevePilier() {
  static platform::EtatProcessus<TFiltreElevePilier> filtre("web.pages.Listes.FiltreElevePilier");
  return *filtre;
}

}  // namespace

void InstallerFiltreElevePilier(TFiltreElevePilier AFiltre) { FiltreElevePilier() = std::move(AFiltre); }

void InstallerFiltreElevePilierDesRequetes() {
  InstallerFiltreElevePilier([](TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal AEleve, Cardinal APilier) {
    return ABase.RequetesCompetence()->LElevePeutEtreVueParLUtilisateurPourLePilier(AEleve, AProfesseur, APilier);
  });
}

String StrLibelleNumerote(core::StringView ATexte, Cardinal ANumero) {
  String r(ATexte);
  if (ANumero > 1) r += u" (" + webserver::_THttpChaine::CardinalToString(ANumero) + u")";
  return r;
}

// ---- classes and groups

void THttpDonneesListe::Classes(TNoeudXml ANoeud, const TContexteAppel& AContexte, TypeGenreEspace) {
  TGardeProducteur garde;
  auto* classes = AContexte.Base.XiClasse();
  for (Cardinal n : classes->IndexParNom()->NumerosArticles())
    if (!classes->EstLArticleVide(n)) TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", n, 1);
}

void THttpDonneesListe::ClasseEtGroupes(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                        TypeGenreEspace AGenreEspace) {
  Classes(ANoeud, AContexte, AGenreEspace);
  TGardeProducteur garde;
  for (Cardinal g : business::people::TGroupe::GetTableauArticleExtrait())
    TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Classe", g, 2);
}

void THttpDonneesListeDEleve::ClasseEtGroupes(Cardinal ANumeroEleve, TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                              TypeGenreEspace) {
  TGardeProducteur garde;
  TBaseXiVlq& b = AContexte.Base;
  if (!b.XiEleve()->Lire(ANumeroEleve)) return;
  if (const Cardinal classe = ClasseDeLEleveSurLAnnee(b, ANumeroEleve))
    TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", classe);
  auto* groupes = b.XiGroupe();
  for (Cardinal g :
       b.RequetesEleve()->ListeDesGroupesDeLEleveNumero(ANumeroEleve, PremiereDate(b), DerniereDate(b), false))
    if (!groupes->EstLArticleVide(g)) TXmlDonneesGroupe::CreerNoeud(ANoeud, u"Groupe", g);
}

bool THttpDonneesListeDEleve::PiliersDeCompetence(Cardinal ANumeroEleve, TNoeudXml ANoeud,
                                                  const TContexteAppel& AContexte, Integer AGenreOnglet,
                                                  TypeGenreEspace) {
  TGardeProducteur garde;
  TBaseXiVlq& b = AContexte.Base;
  auto* piliers = b.XiPilierDeCompetence();
  auto* validations = b.XiRelationElevePilierDeCompetence();
  const TNoeudXml pere = AGenreOnglet != 0 ? X::CreerCategorie(ANoeud, u"Onglet", AGenreOnglet, -1) : ANoeud;
  bool ecrit = false;
  for (Cardinal n : validations->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const auto* v = validations->Lire(n);
    if (!v) continue;
    ecrit = true;
    // One "Pilier" per pillar, and per service for the rows with one.
    TNoeudXml pilier;
    for (const auto& e : pere.Enfants(u"Pilier")) {
      Cardinal p = 0;
      TXmlDonneesPilierDeCompetence::GetNumeroNoeud(p, e);
      if (p == v->NumeroPilierDeCompetence &&
          (v->NumeroService == 0 || !TXmlDonneesService::GetNoeudParNumero(e, u"Service", v->NumeroService).EstNul())) {
        pilier = e;
        break;
      }
    }
    if (pilier.EstNul()) {
      String libelle = b.RequetesVisuCompetence()->StrLibelleDePilier(v->NumeroPilierDeCompetence);
      if (v->NumeroService != 0)
        libelle += u" - " + business::assessment::TService::StrLibelleMatiere(v->NumeroService);
      pilier = TXmlDonneesPilierDeCompetence::CreerNoeud(pere, u"Pilier", v->NumeroPilierDeCompetence, -1, libelle,
                                                         web::protocol::kPositionTable);
    }
    if (v->NumeroService != 0 && TXmlDonneesService::GetNoeudParNumero(pilier, u"Service", v->NumeroService).EstNul())
      TXmlDonneesService::CreerNoeud(pilier, u"Service", v->NumeroService);
    TXmlDonneesPalier::CreerNoeud(
        pilier, u"Palier", v->NumeroPalier, -1,
        b.RequetesVisuCompetence()->StrLibelleDePalier(
            v->NumeroPalier, piliers->LePilierDeCompetenceEstLVEA2(v->NumeroPilierDeCompetence)));
  }
  return ecrit;
}

namespace {
// One "Stage" per internship, labelled with its session's text, numbered
// from its second use, holding its period.
void ListeDeStages(TNoeudXml AReponse, const core::TCardinalDynArray& AStages) {
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Stages", -1, -1);
  std::vector<std::pair<String, Cardinal>> usages;
  for (const Cardinal s : AStages) {
    const String session = business::people::TChaineStage::StrSessionDeStage(s);
    auto u = std::find_if(usages.begin(), usages.end(), [&](const auto& p) { return p.first == session; });
    if (u == usages.end()) u = usages.insert(usages.end(), {session, 0});
    const TNoeudXml stage =
        TXmlDonneesStage::CreerNoeud(liste, u"Stage", s, -1, StrLibelleNumerote(session, ++u->second), web::protocol::kPositionTable);
    X::CreerString(stage, u"Periode", business::people::TChaineStage::StrPeriode(s, true, true));
  }
}
}  // namespace

void THttpDonneesListeDEleve::Stages(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  auto* stages = AContexte.Base.XiStage();
  ListeDeStages(AReponse, eleve && stages ? stages->NumerosArticlesDEleveNumero(eleve) : core::TCardinalDynArray());
}

void THttpDonneesListeMaitreDeStage::Stages(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel&) {
  TGardeProducteur garde;
  Cardinal tuteur = 0, eleve = 0;
  TXmlDonneesMaitreDeStage::GetNumeroNoeud(tuteur, ARequete, u"Utilisateur");
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  ListeDeStages(AReponse, tuteur && eleve ? business::people::TRelationStageMaitreDeStage::GetListeStageDeMaitreDeStageEtEleve(
                                               tuteur, eleve)
                                         : core::TCardinalDynArray());
}

void THttpDonneesListeDeProfesseur::ClassesEtEleves(TNoeudXml ANoeud, const TContexteAppel& AContexte, Cardinal ANumero,
                                                    TDateTime ADate, Integer AGenre) {
  TGardeProducteur garde;
  for (Cardinal e : ElevesDeRessource(AContexte.Base, ANumero, AGenre, ADate, ADate)) {
    const Cardinal classe = business::people::ClasseDeLEleveEntreLesDates(e, ADate, ADate);
    TNoeudXml noeud = TXmlDonneesClasse::GetNoeudParNumero(ANoeud, u"Classe", classe);
    if (noeud.EstNul()) noeud = TXmlDonneesClasse::CreerNoeud(ANoeud, u"Classe", classe, -1, web::protocol::kLibelleCourant, -1, false);
    TXmlDonneesEleve::CreerNoeud(noeud, u"Eleve", e);
  }
}

// ---- homework supports

void ListePeriodesDocumentsJoints(TNoeudXml ANoeud) {
  static const char16_t* const kCles[] = {
      u"EcnSelectionDocumentJointPeriode15joursAvant", u"EcnSelectionDocumentJointPeriode1moisAvant",
      u"EcnSelectionDocumentJointPeriode3moisAvant", u"EcnSelectionDocumentJointPeriode6moisAvant",
      u"EcnSelectionDocumentJointPeriodeAnneeComplete"};
  const TNoeudXml liste = X::CreerCategorie(ANoeud, u"ListePeriodes", -1, -1);
  X::CreerCategorie(liste, u"Periode", -1, 0);
  for (Cardinal i = 0; i < std::size(kCles); ++i)
    X::CreerCategorie(liste, u"Periode", -1, i + 1, core::Traduire(kCles[i]));
}

void ListeCategoriesCahierDeTextes(TNoeudXml ANoeud, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  auto* categories = AContexte.Base.XiCategorieCahierDeTexte();
  auto* cahiers = AContexte.Base.XiCahierDeTexte();
  const TNoeudXml liste = X::CreerCategorie(ANoeud, u"ListeCategories", -1, -1);
  for (Cardinal n : categories->NumerosArticles()) {
    const TNoeudXml c = TXmlDonneesProduitTemp::CreerCategorieCahierDeTextes(
        liste, u"Categorie", -1, static_cast<Integer>(n), web::protocol::kLibelleCourant, -1);
    X::CreerBoolean(c, u"Editable", categories->EstModifiable(n));
    X::CreerBoolean(c, u"Supprimable",
                    categories->EstSupprimable(n) && cahiers->NumerosArticlesDeCategorieNumero(n).empty());
  }
}

// The school's models (teacher 0), then those of the teacher asked, each by label.
void ListeModelesTravailAFaire(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  Cardinal professeur = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  auto* modeles = AContexte.Base.XiModeleTravailAFaire();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeModeles", -1, -1);
  std::vector<Cardinal> proprietaires{0};
  if (professeur != 0) proprietaires.push_back(professeur);
  for (const Cardinal p : proprietaires)
    for (const Cardinal n : modeles->NumerosArticlesDeProfesseurNumero(p)) {
      const TNoeudXml m = TXmlDonneesProduitTemp::CreerModeleTravailAFaire(
          liste, u"Modele", static_cast<Integer>(modeles->Lire(n)->GenreTAF), static_cast<Integer>(n),
          web::protocol::kLibelleCourant, -1);
      X::CreerBoolean(m, u"Editable", modeles->EstModifiable(n));
    }
}

// ---- the list functions of the dispatch

void THttpDonneesListeDeProfesseur::Eleves(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  TBaseXiVlq& b = AContexte.Base;
  Cardinal professeur = 0, pilier = 0, periode = 0, service = 0, ressource = 0;
  Integer genre = 0;
  model::shared::TypeGenreOngletInternet onglet{};
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  TXmlDonneesPilierDeCompetence::GetNumeroNoeud(pilier, ARequete, u"Pilier");
  TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  TXmlDonneesService::GetNumeroNoeud(service, ARequete, u"Service");
  TXmlDonneesVelmare::GetClasseOuGroupe(ressource, genre, ARequete, u"Ressource");
  TXmlDonneesVelmare::GetGenreOnglet(onglet, ARequete, u"Onglet");
  TDateTime debut = 0, fin = 0;
  FenetreDePeriode(b, periode, debut, fin);
  auto eleves = ElevesDeRessource(b, ressource, genre, debut, fin);
  const bool competences = onglet == model::shared::TypeGenreOngletInternet::Onglet_Competences;
  if (competences) {
    const auto& filtre = FiltreElevePilier();
    const bool lve = pilier != 0 && b.XiPilierDeCompetence()->LePilierDeCompetenceEstLVEA2(pilier);
    // Teacher 0 sees without restriction: in the teachers' space it only
    // means the request named no teacher, and then nobody is listed.
    const bool sansProfesseur = professeur == 0 && AContexte.Espace == E::Espace_Professeur;
    std::erase_if(eleves, [&](Cardinal e) {
      if (sansProfesseur || !filtre || !filtre(b, professeur, e, pilier)) return true;
      return lve && !b.RequetesServiceNotation()->EstServiceLVEDEleve(e, service);
    });
  }
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  if (competences && eleves.size() > 1) {
    const TNoeudXml tous = X::CreerCategorie(liste, u"Eleve", -1, 0, u"< " + core::Traduire(u"VlqConstSelection") + u" >");
    X::CreerBoolean(tous, u"MultiSelection", true);
  }
  for (Cardinal e : eleves) {
    const TNoeudXml noeud =
        TXmlDonneesEleve::CreerNoeud(liste, u"Eleve", e, 4, web::protocol::kLibelleCourant, -1, !EstInactif(b, e));
    if (const Cardinal classe = business::people::ClasseDeLEleveEntreLesDates(e, debut, fin))
      TXmlDonneesClasse::CreerNoeud(noeud, u"Classe", classe);
  }
}

void THttpDonneesListeDeProfesseur::MatieresDeCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                                    const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  Cardinal professeur = 0, ressource = 0;
  Integer genre = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  TXmlDonneesVelmare::GetClasseOuGroupe(ressource, genre, ARequete, u"Ressource");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeMatieres", -1, -1);
  if (ressource == 0 || (genre != 1 && genre != 2)) return;
  TBaseXiVlq& base = AContexte.Base;
  auto* cours = base.XiCours();
  std::set<Cardinal> groupesDeLaClasse;
  if (genre == 1)
    for (Cardinal r : base.XiRelationGroupeClasse()->NumerosArticlesDeClasseNumero(ressource))
      if (const auto* rel = base.XiRelationGroupeClasse()->Lire(r)) groupesDeLaClasse.insert(rel->NumeroGroupe);
  const auto concerne = [&](Cardinal ACours) {
    const auto* c = cours->Lire(ACours);
    if (!c) return false;
    if (genre == 2) return c->NumeroGroupe == ressource;
    return c->NumeroClasse == ressource || (c->NumeroGroupe != 0 && groupesDeLaClasse.count(c->NumeroGroupe) > 0);
  };
  std::set<Cardinal> propres;
  if (professeur != 0)
    for (Cardinal r : base.XiRelationCoursRessource()->NumerosArticlesDeProfesseurNumero(professeur))
      if (const auto* rel = base.XiRelationCoursRessource()->Lire(r)) propres.insert(rel->NumeroCours);
  std::set<Cardinal> consideres;
  if (AContexte.Espace == E::Espace_Academie ||
      !base.RequetesAutorisation()->LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClasses(professeur)) {
    consideres = propres;
  } else if (genre == 1) {
    for (Cardinal c : cours->NumerosArticlesDeClasseNumero(ressource)) consideres.insert(c);
    for (Cardinal g : groupesDeLaClasse)
      for (Cardinal c : cours->NumerosArticlesDeGroupeNumero(g)) consideres.insert(c);
  } else {
    for (Cardinal c : cours->NumerosArticlesDeGroupeNumero(ressource)) consideres.insert(c);
  }
  std::set<Cardinal> enseignees, listees;
  for (Cardinal c : propres)
    if (concerne(c)) enseignees.insert(cours->Lire(c)->NumeroMatiere);
  for (Cardinal c : consideres)
    if (concerne(c)) listees.insert(cours->Lire(c)->NumeroMatiere);
  for (Cardinal m : listees)
    if (m != 0)
      TXmlDonneesMatiere::CreerNoeud(liste, u"Matiere", m, -1, web::protocol::kLibelleCourant, -1, enseignees.count(m) > 0);
}

// The pillar, then each of its elements at the stage followed by its
// sub-items (when the stage evaluates the pillar by sub-items) or by its
// competences, all as siblings.
void THttpDonneesListeDeProfesseur::Competences(TNoeudXml AReponse, TNoeudXml ARequete,
                                                const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  TBaseXiVlq& b = AContexte.Base;
  auto* piliers = b.XiPilierDeCompetence();
  Cardinal pilier = 0, palier = 0;
  if (!X::GetCategorie(ARequete, u"Ressource").EstNul())
    pilier = piliers->GetNumeroB2I();
  else
    TXmlDonneesPilierDeCompetence::GetNumeroNoeud(pilier, ARequete, u"Pilier");
  TXmlDonneesPalier::GetNumeroNoeud(palier, ARequete, u"Palier");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  if (pilier == 0 || !piliers->Lire(pilier)) return;
  TXmlDonneesPilierDeCompetence::CreerNoeud(liste, u"Competence", pilier, 23, u"< Tous les items >");
  const bool avecSousItems = b.XiRelationPalierPilierDeCompetence()->EstAvecSousItems(palier, pilier);
  auto* visu = b.RequetesVisuCompetence();
  for (Cardinal e : b.XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(pilier, palier)) {
    if (!b.XiElementPilierDeCompetence()->Lire(e)) continue;
    TXmlDonneesElementPilierDeCompetence::CreerNoeud(liste, u"Competence", e, 24,
                                                     visu->StrLibelleDElementPilierDeCompetence(e));
    if (avecSousItems) {
      for (Cardinal s : b.RequetessousItem()->NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(e, palier))
        if (const auto* item = b.XiSousItem()->Lire(s))
          TXmlDonneesSousItem::CreerNoeud(liste, u"Competence", s, 28,
                                          visu->StrCodeDeSousItem(palier, s) + u" " + String(item->Libelle));
    } else {
      for (Cardinal c : b.XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(e))
        if (const auto* competence = b.XiCompetence()->Lire(c))
          TXmlDonneesCompetence::CreerNoeud(liste, u"Competence", c, 25, String(competence->Libelle));
    }
  }
}

void ListeAppreciationsPiedDeBulletin(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  using G = model::assessment::TypeAppreciationGenerale;
  TGardeProducteur garde;
  Cardinal classe = 0, periode = 0;
  TXmlDonneesClasse::GetNumeroNoeud(classe, ARequete, u"Ressource");
  TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  if (classe == 0) return;
  business::assessment::TSauvegardeCurseur curseur(AContexte.Base.XiRelationPeriodeNotationClasse());
  const Cardinal numero = business::assessment::NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classe, periode);
  const auto* bulletin = numero ? AContexte.Base.XiBulletin()->Lire(numero) : nullptr;
  if (!bulletin) return;
  struct TGroupe {
    Cardinal Numero;
    const char16_t* Cle;
    std::vector<G> Genres;
  };
  const TGroupe groupes[] = {
      {1, u"EcnAffAppPiedBulletinConseil", {G::AG_Assiduite, G::AG_Autonomie, G::AG_Globale, G::AG_Mention}},
      {2, u"EcnAffAppPiedBulletinCommentaire", {G::AG_Commentaire1, G::AG_Commentaire2, G::AG_Commentaire3}},
      {3, u"EcnAffAppPiedBulletinVieScolaire", {G::AG_CPE}},
  };
  for (const auto& g : groupes) {
    TNoeudXml noeud;
    for (G genre : g.Genres) {
      const auto& appreciation = bulletin->AppreciationsGenerales[genre];
      if (!appreciation.Affiche) continue;
      if (noeud.EstNul()) noeud = X::CreerCategorie(liste, u"Appreciation", -1, g.Numero, core::Traduire(g.Cle));
      X::CreerCategorie(noeud, u"Appreciation", static_cast<Integer>(genre), -1,
                        appreciation.IntituleBulletin.VersChaine());
    }
  }
}

void ListeMois(TNoeudXml AReponse, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  const auto mois = [&](Integer AGenre, const String& ALibelle, TDateTime ADebut, TDateTime AFin) {
    const TNoeudXml m = X::CreerCategorie(liste, u"Mois", AGenre, -1, ALibelle);
    X::CreerDateTime(m, u"DateDebut", ADebut, false);
    X::CreerDateTime(m, u"DateFin", AFin, false);
  };
  const TDateTime aujourdhui = DateDuJour(AContexte.Base, false);
  mois(1, core::Traduire(u"VlqHttpMenusMoisEnCours"), PremierJourDuMois(aujourdhui), DernierJourDuMois(aujourdhui));
  const TDateTime premiere = PremiereDate(AContexte.Base), derniere = DerniereDate(AContexte.Base);
  mois(0, core::Traduire(u"VlqHttpMenusAnneeComplete"), premiere, derniere);
  for (TDateTime debut = PremierJourDuMois(premiere); debut <= derniere; debut = DernierJourDuMois(debut) + 1) {
    const TDateTime fin = DernierJourDuMois(debut);
    bool ouvert = false;
    for (TDateTime d = std::max(debut, premiere); d <= std::min(fin, derniere) && !ouvert; d += 1)
      ouvert = business::assessment::EstJourOuvre(true, d);
    if (ouvert) mois(1, StrMois(true, debut) + u" " + StrAnnee(debut), debut, fin);
  }
}

void ListeNiveaux(TNoeudXml AReponse, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  X::CreerCategorie(liste, u"Niveau", -1, 0, core::Traduire(u"VlqHttpMenusChoisirNiveau"));
  auto* niveaux = AContexte.Base.XiNiveau();
  business::assessment::TSauvegardeCurseur curseur(niveaux);
  business::people::ParcourirNiveaux([&] {
    const Cardinal n = niveaux->NumArticleCourant;
    if (const auto* r = niveaux->Lire(n); r && !r->Libelle.empty()) TXmlDonneesNiveau::CreerNoeud(liste, u"Niveau", n);
    return false;
  });
}

namespace {

void EmailsProfesseur(TNoeudXml AReponse, TNoeudXml ARequete, TBaseXiVlq& base) {
  Cardinal ressource = 0;
  Integer genre = 0;
  TXmlDonneesVelmare::GetClasseOuGroupe(ressource, genre, ARequete, u"Ressource");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeRessources", -1, -1);
  const TDateTime aujourdhui = DateDuJour(base, false);
  auto* liens = base.XiRelationEleveResponsable();
  for (Cardinal e : ElevesDeRessource(base, ressource, genre, aujourdhui, aujourdhui)) {
    TNoeudXml eleve;
    for (Cardinal l : liens->NumerosArticlesDEleveNumero(e)) {
      const auto* lien = liens->Lire(l);
      if (!lien || !lien->DestinataireInfosProfesseur) continue;
      if (eleve.EstNul()) eleve = TXmlDonneesEleve::CreerNoeud(liste, u"Ressource", e);
      TXmlDonneesResponsable::CreerNoeud(eleve, u"Ressource", lien->NumeroResponsable);
      X::CreerString(eleve, u"EMail", business::people::TChaineResponsable::StrEmail(lien->NumeroResponsable));
    }
  }
}

void EmailsParent(TNoeudXml AReponse, TNoeudXml ARequete, TBaseXiVlq& base) {
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Membre");
  if (eleve == 0) return;
  const Cardinal classe = ClasseDeLEleveAujourdhui(base, eleve);
  const TDateTime aujourdhui = DateDuJour(base, true);
  auto* eleves = base.RequetesEleve();
  std::vector<std::pair<Cardinal, Cardinal>> paires;  // (teacher, subject) in the order met
  if (classe != 0)
    for (Cardinal s : base.XiService()->NumerosArticlesDeClasseNumero(classe)) {
      const auto* service = base.XiService()->Lire(s);
      if (!service) continue;
      if (service->NumeroGroupe != 0 && !eleves->LEleveNumeroEstDansLeGroupeNumero(eleve, service->NumeroGroupe, aujourdhui))
        continue;
      paires.emplace_back(service->NumeroProfesseur, service->NumeroMatiere);
    }
  std::vector<Cardinal> cours;
  if (classe != 0)
    for (Cardinal c : base.XiCours()->NumerosArticlesDeClasseNumero(classe)) cours.push_back(c);
  core::TTableauIndices groupes;
  GroupesDeLEleve(base, groupes, eleve);
  for (Cardinal g : groupes.Items())
    for (Cardinal c : base.XiCours()->NumerosArticlesDeGroupeNumero(g)) cours.push_back(c);
  for (Cardinal c : cours) {
    const auto* ligne = base.XiCours()->Lire(c);
    if (!ligne) continue;
    if (const auto profs = business::assessment::ProfesseursDuCoursNumero(c))
      for (Cardinal p : profs->Items()) paires.emplace_back(p, ligne->NumeroMatiere);
  }
  for (const auto& [professeur, matiere] : paires) {
    if (professeur == 0 || !base.XiProfesseur()->DestinataireInfosParentsProfesseurNumero(professeur)) continue;
    TNoeudXml noeud = TXmlDonneesProfesseur::GetNoeudParNumero(AReponse, u"Ressource", professeur);
    if (noeud.EstNul()) {
      noeud = TXmlDonneesProfesseur::CreerNoeud(AReponse, u"Ressource", professeur);
      X::CreerString(noeud, u"EMail", business::people::StrEMailProfesseur(professeur));
      if (classe != 0 && base.XiClasse()->EstProfPrincipalDeLaClasse(classe, professeur))
        X::CreerBoolean(noeud, u"EstPrincipal", true);
    }
    if (matiere != 0)
      TXmlDonneesMatiere::CreerNoeud(noeud, u"Ressource", matiere, -1, web::protocol::kLibelleCourant, -1, true, false);
  }
}

}  // namespace

void THttpDonneesListe::Emails(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TGardeProducteur garde;
  if (AContexte.Espace == E::Espace_Professeur)
    EmailsProfesseur(AReponse, ARequete, AContexte.Base);
  else if (AContexte.Espace == E::Espace_Parent)
    EmailsParent(AReponse, ARequete, AContexte.Base);
}

void InscrireProducteursListes() {
  using web::protocol::TypeAppelProducteur;
  InscrirePages({
      {u"ListeEleves", &THttpDonneesListeDeProfesseur::Eleves},
      {u"ListeMatieres", &THttpDonneesListeDeProfesseur::MatieresDeCours},
      {u"ListeCompetences", &THttpDonneesListeDeProfesseur::Competences},
      {u"ListeEmails", &THttpDonneesListe::Emails},
      {u"ListeAprrecioations", &ListeAppreciationsPiedDeBulletin},
  });
  InscrireProducteurPage(u"ListeMois", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    ListeMois(AAppel.Reponse, AContexte);
  });
  InscrireProducteurPage(u"ListeNiveaux", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    ListeNiveaux(AAppel.Reponse, AContexte);
  });
}

}  // namespace web::pages
