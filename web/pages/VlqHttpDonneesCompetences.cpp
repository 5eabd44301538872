#include "web/pages/VlqHttpDonneesCompetences.h"

#include <algorithm>
#include <optional>
#include <set>

#include "business/assessment/ParcoursVlq.h"
#include "business/people/VlqEleve.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/RequetesVisu_Evaluation.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_SousItem.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using model::queries::TBaseXiVlq;
using model::shared::TypeEvaluationCompetence;
using model::shared::TypeGenreOngletInternet;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;
using TEC = TypeEvaluationCompetence;

constexpr Integer kGenrePilier = 23;
constexpr Integer kGenreElement = 24;
constexpr Integer kGenreCompetence = 25;
constexpr Integer kGenreSousItem = 28;
constexpr Integer kGenreEvaluation = 29;

// The tables whose cursors a page could move, put back when it goes
// (the student table through the level test, the others through the
// queries the pages call).
class TGardeCurseurs {
 public:
  explicit TGardeCurseurs(TBaseXiVlq& b)
      : FEleve(b.XiEleve()),
        FClasse(b.XiClasse()),
        FService(b.XiService()),
        FPalier(b.XiPalier()),
        FPilier(b.XiPilierDeCompetence()),
        FPalierPilier(b.XiRelationPalierPilierDeCompetence()),
        FElement(b.XiElementPilierDeCompetence()),
        FCompetence(b.XiCompetence()),
        FSousItem(b.XiSousItem()),
        FClassePilier(b.XiRelationClassePilierDeCompetence()),
        FElevePilier(b.XiRelationElevePilierDeCompetence()),
        FEleveElement(b.XiRelationEleveElementPilier()),
        FEleveCompetence(b.XiRelationEleveCompetence()),
        FEleveSousItem(b.XiRelationEleveSousItem()),
        FEvaluation(b.XiEvaluation()),
        FEvaluationSousItem(b.XiRelationEvaluationSousItem()),
        FEvaluationEleve(b.XiRelationEvaluationEleve()),
        FInfosBrevet(b.XiInfosBrevetEleve()),
        FClasseEleve(b.XiRelationClasseEleve()),
        FGroupeEleve(b.XiRelationGroupeEleve()) {}

 private:
  template <class T>
  using S = business::assessment::TSauvegardeCurseur<T>;
  S<model::assessment::TypeEleve> FEleve;
  S<model::assessment::TypeClasse> FClasse;
  S<model::assessment::TypeService> FService;
  S<model::shared::TypePalier> FPalier;
  S<model::shared::TypePilierDeCompetence> FPilier;
  S<model::shared::TypeRelationPalierPilierDeCompetence> FPalierPilier;
  S<model::shared::TypeElementPilierDeCompetence> FElement;
  S<model::shared::TypeCompetence> FCompetence;
  S<model::shared::TypeSousItem> FSousItem;
  S<model::assessment::TypeRelationClassePilierDeCompetence> FClassePilier;
  S<model::assessment::TypeRelationElevePilierDeCompetence> FElevePilier;
  S<model::assessment::TypeRelationEleveElementPilier> FEleveElement;
  S<model::assessment::TypeRelationEleveCompetence> FEleveCompetence;
  S<model::assessment::TypeRelationEleveSousItem> FEleveSousItem;
  S<model::assessment::TypeEvaluation> FEvaluation;
  S<model::assessment::TypeRelationEvaluationSousItem> FEvaluationSousItem;
  S<model::assessment::TypeRelationEvaluationEleve> FEvaluationEleve;
  S<model::assessment::TypeInfosBrevetEleve> FInfosBrevet;
  S<model::assessment::TypeRelationClasseEleve> FClasseEleve;
  S<model::assessment::TypeRelationGroupeEleve> FGroupeEleve;
};

// One page's work, made per call: the call's base and the page's record,
// reset; the cursors it could move are saved until it ends.
class TPage {
  // The record when the caller keeps none.
  TypeHttpParametresCompetence FPropre;

 public:
  // On the caller's record, which it reads back after the page.
  TPage(TBaseXiVlq& ABase, TypeHttpParametresCompetence& AParametres) : Base(ABase), P(AParametres), FCurseurs(ABase) {
    P = {};
  }
  // On a record of its own.
  explicit TPage(TBaseXiVlq& ABase) : TPage(ABase, FPropre) {}
  // On a record of its own, with the palier and the teacher the request names.
  TPage(TBaseXiVlq& ABase, TNoeudXml ARequete) : TPage(ABase) { LirePalierEtProfesseur(ARequete); }
  TPage(const TPage&) = delete;
  TPage& operator=(const TPage&) = delete;

  void LirePalierEtProfesseur(TNoeudXml ARequete) const {
    TXmlDonneesPalier::GetNumeroNoeud(P.NumeroPalier, ARequete, u"Palier");
    TXmlDonneesProfesseur::GetNumeroNoeud(P.NumeroProfesseur, ARequete, u"Professeur");
  }

  TBaseXiVlq& Base;
  TypeHttpParametresCompetence& P;

 private:
  TGardeCurseurs FCurseurs;
};

// The table's predicates compare with the special pillar's number, which
// is 0 when the base has none: pillar 0 is neither.
bool EstPilierA2(TBaseXiVlq& ABase, Cardinal APilier) {
  return APilier != 0 && ABase.XiPilierDeCompetence()->LePilierDeCompetenceEstLVEA2(APilier);
}
bool EstPilierB2I(TBaseXiVlq& ABase, Cardinal APilier) {
  return APilier != 0 && ABase.XiPilierDeCompetence()->LePilierDeCompetenceEstB2I(APilier);
}

bool EstDansLEtablissement(TBaseXiVlq& ABase, Cardinal AEleve) {
  return ABase.XiEleve()->EstDansLEtablissement(AEleve, DateDuJour(ABase, false));
}

Cardinal RelationElevePilier(const TPage& APage, Cardinal AEleve) {
  const auto& p = APage.P;
  return APage.Base.XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(
      AEleve, p.NumeroPilier, p.NumeroPalier, p.NumeroService);
}

// ---- assessments

enum class TGenreItem { Element, Competence, SousItem };

struct TResultat {
  TEC Valeur;
  TDateTime Date;
};

std::optional<TResultat> ResultatDItem(TBaseXiVlq& b, TGenreItem AGenre, Cardinal AItem, Cardinal AEleve,
                                       Cardinal ARelation) {
  if (ARelation == 0) return std::nullopt;
  switch (AGenre) {
    case TGenreItem::Element: {
      auto* t = b.XiRelationEleveElementPilier();
      if (const auto* r = t->Lire(t->NumeroArticleDEleveElementPilierEtRelation(AEleve, AItem, ARelation)))
        return TResultat{r->Evaluation, r->Date};
      break;
    }
    case TGenreItem::Competence: {
      auto* t = b.XiRelationEleveCompetence();
      if (const auto* r = t->Lire(t->NumeroArticleDEleveCompetenceEtRelationElevePilier(AEleve, AItem, ARelation)))
        return TResultat{r->Evaluation, r->DateEvaluation};
      break;
    }
    case TGenreItem::SousItem: {
      auto* t = b.XiRelationEleveSousItem();
      if (const auto* r = t->Lire(t->NumeroArticleDEleveSousItemEtRelation(AEleve, AItem, ARelation)))
        return TResultat{r->Evaluation, r->Date};
      break;
    }
  }
  return std::nullopt;
}

// The values of several students combined: the first student's row sets
// the value (and, acquired, the date); a different value makes it
// multiple, a different acquisition date makes the date multiple; a missing
// row counts as no value and no date.
class TCombinaison {
 public:
  // False once nothing more can change.
  bool Ajouter(const std::optional<TResultat>& AResultat, bool APremier, bool ADateSiAcquis) {
    if (APremier) {
      if (AResultat) {
        FConnue = true;
        FValeur = AResultat->Valeur;
        if (!ADateSiAcquis || FValeur == TEC::TEC_Acquis) FDate = AResultat->Date;
      }
      return true;
    }
    if (AResultat) {
      FConnue = true;
      if (AResultat->Valeur != FValeur) FValeur = TEC::TEC_ValMultiple;
      if ((!ADateSiAcquis || AResultat->Valeur == TEC::TEC_Acquis) && AResultat->Date != FDate) FDateMultiple = true;
    } else {
      if (FValeur != TEC::TEC_NonRempli) FValeur = TEC::TEC_ValMultiple;
      if (FDate > 0) FDateMultiple = true;
    }
    return !(FValeur == TEC::TEC_ValMultiple && FDateMultiple);
  }
  bool Connue() const { return FConnue; }
  TEC Valeur() const { return FValeur; }
  TDateTime Date() const { return FDate; }
  bool DateMultiple() const { return FDateMultiple; }

 private:
  bool FConnue = false;
  TEC FValeur = TEC::TEC_NonRempli;
  TDateTime FDate = 0;
  bool FDateMultiple = false;
};

void EcrireEvaluation(TNoeudXml ANoeud, TEC AValeur, TDateTime ADate, bool ADateMultiple) {
  X::CreerCategorie(ANoeud, u"Evaluation", static_cast<Integer>(AValeur), -1);
  if (ADateMultiple)
    X::CreerBoolean(ANoeud, u"DateMultiple", true);
  else
    X::CreerDateTime(ANoeud, u"Date", ADate, true);
}

void CreerEvaluationItem(const TPage& APage, TNoeudXml ANoeud, TGenreItem AGenre, Cardinal AItem) {
  const auto& p = APage.P;
  if (p.ListeEleves.empty()) {
    if (const auto r = ResultatDItem(APage.Base, AGenre, AItem, p.NumeroEleve, p.NumeroRelationElevePilier))
      EcrireEvaluation(ANoeud, r->Valeur, r->Date, false);
    return;
  }
  TCombinaison c;
  for (size_t i = 0; i < p.ListeEleves.size(); ++i) {
    const Cardinal e = p.ListeEleves[i];
    if (!c.Ajouter(ResultatDItem(APage.Base, AGenre, AItem, e, RelationElevePilier(APage, e)), i == 0, true)) break;
  }
  if (c.Connue()) EcrireEvaluation(ANoeud, c.Valeur(), c.Date(), c.DateMultiple());
}

// ---- item writers

void CreerEvaluationDItem(const TPage& APage, TNoeudXml ANoeud, Cardinal AEvaluation, Cardinal ASousItem,
                          Cardinal ACompetence) {
  TBaseXiVlq& b = APage.Base;
  const auto& p = APage.P;
  auto* services = b.XiService();
  Cardinal reference = p.NumeroService;
  if (const Cardinal groupe = services->NumeroServiceGroupeDeServicePartie(p.NumeroService)) reference = groupe;
  const auto* evaluation = b.XiEvaluation()->Lire(AEvaluation);
  if (!evaluation) return;
  const auto* service = services->Lire(evaluation->NumeroService);
  if (!service) return;
  if (EstPilierA2(b, p.NumeroPilier) && evaluation->NumeroService != reference) return;
  const TDateTime date = evaluation->DateValidation;
  auto* eleves = b.RequetesEleve();
  const bool membre =
      (service->NumeroClasse != 0 && eleves->LEleveNumeroEstDansLaClasseNumeroALaDate(p.NumeroEleve, service->NumeroClasse, date)) ||
      (service->NumeroGroupe != 0 && eleves->LEleveNumeroEstDansLeGroupeNumero(p.NumeroEleve, service->NumeroGroupe, date));
  if (!membre) return;
  const TNoeudXml noeud = TXmlDonneesEvaluation::CreerNoeud(
      ANoeud, u"Competence", AEvaluation, kGenreEvaluation,
      b.RequetesVisuEvaluation()->StrLibelleCompletDEvaluation(AEvaluation, false), -1,
      b.RequetesCompetence()->LeProfesseurPeutValiderLesEvaluationsDuPilierEtDuService(p.NumeroProfesseur,
                                                                                      p.NumeroPilier, p.NumeroService));
  auto* items = b.XiRelationEvaluationSousItem();
  auto* resultats = b.XiRelationEvaluationEleve();
  const Cardinal item = items->NumeroArticleDEvaluationSousItemEtCompetence(AEvaluation, ASousItem, ACompetence);
  if (item == 0) return;
  if (const auto* r = resultats->Lire(resultats->NumeroArticleDeRelationEvaluationSousItemEtEleve(item, p.NumeroEleve))) {
    X::CreerCategorie(noeud, u"Evaluation", static_cast<Integer>(r->Evaluation), -1);
    X::CreerDateTime(noeud, u"Date", r->DateEvaluation, true);
    X::CreerString(noeud, u"Observation", r->Observation);
  }
}

// The distinct evaluations of item rows, in their order.
std::vector<Cardinal> EvaluationsDesItems(TBaseXiVlq& ABase, const objectdb::TCardinalDynArray& AItems,
                                          bool ADeCompetence) {
  auto* items = ABase.XiRelationEvaluationSousItem();
  std::vector<Cardinal> r;
  for (Cardinal n : AItems) {
    const auto* l = items->Lire(n);
    if (!l || (ADeCompetence && l->NumeroSousItem != 0)) continue;
    if (std::find(r.begin(), r.end(), l->NumeroEvaluation) == r.end()) r.push_back(l->NumeroEvaluation);
  }
  return r;
}

void CreerSousItem(const TPage& APage, TNoeudXml ANoeud, Cardinal ASousItem, bool AAvecCode, bool AAvecOptionnel,
                   bool AAvecLibelle, bool AAvecEvaluations) {
  TBaseXiVlq& b = APage.Base;
  const auto* s = b.XiSousItem()->Lire(ASousItem);
  if (!s) return;
  const TNoeudXml noeud = TXmlDonneesSousItem::CreerNoeud(ANoeud, u"Competence", ASousItem, kGenreSousItem,
                                                          AAvecLibelle ? web::protocol::kLibelleCourant : u"");
  if (AAvecOptionnel) X::CreerBoolean(noeud, u"Optionnel", s->Optionnel);
  if (AAvecCode)
    X::CreerString(noeud, u"Code", b.RequetesVisuCompetence()->StrCodeDeSousItem(APage.P.NumeroPalier, ASousItem));
  CreerEvaluationItem(APage, noeud, TGenreItem::SousItem, ASousItem);
  if (AAvecEvaluations)
    for (Cardinal e :
         EvaluationsDesItems(b, b.XiRelationEvaluationSousItem()->NumerosArticlesDeSousItemNumero(ASousItem), false))
      CreerEvaluationDItem(APage, ANoeud, e, ASousItem, 0);
}

void CreerCompetence(const TPage& APage, TNoeudXml ANoeud, Cardinal ACompetence, bool AAvecCode, bool AAvecOptionnel,
                     bool AAvecLibelle, bool AAvecEvaluations) {
  TBaseXiVlq& b = APage.Base;
  if (!b.XiCompetence()->Lire(ACompetence)) return;
  const TNoeudXml noeud = TXmlDonneesCompetence::CreerNoeud(ANoeud, u"Competence", ACompetence, kGenreCompetence,
                                                            AAvecLibelle ? web::protocol::kLibelleCourant : u"");
  if (AAvecCode) X::CreerString(noeud, u"Code", b.RequetesVisuCompetence()->StrCodeDeCompetence(ACompetence));
  CreerEvaluationItem(APage, noeud, TGenreItem::Competence, ACompetence);
  const auto sousItems = b.XiSousItem()->NumeroArticlesTriesParOrdre(ACompetence);
  if (APage.P.AvecSousItems && !sousItems.empty()) {
    for (Cardinal s : sousItems) CreerSousItem(APage, ANoeud, s, AAvecCode, AAvecOptionnel, true, AAvecEvaluations);
  } else if (AAvecEvaluations) {
    for (Cardinal e :
         EvaluationsDesItems(b, b.XiRelationEvaluationSousItem()->NumerosArticlesDeCompetenceNumero(ACompetence), true))
      CreerEvaluationDItem(APage, ANoeud, e, 0, ACompetence);
  }
}

void CreerElementPilier(const TPage& APage, TNoeudXml ANoeud, Cardinal AElement, bool AAvecCode,
                        bool AAvecEvaluations) {
  TBaseXiVlq& b = APage.Base;
  if (!b.XiElementPilierDeCompetence()->Lire(AElement)) return;
  TXmlDonneesElementPilierDeCompetence::CreerNoeud(ANoeud, u"Competence", AElement, kGenreElement);
  CreerEvaluationItem(APage, ANoeud, TGenreItem::Element, AElement);
  for (Cardinal c : b.XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(AElement))
    CreerCompetence(APage, ANoeud, c, AAvecCode, true, true, AAvecEvaluations);
}

Integer GenrePilier(TBaseXiVlq& ABase, Cardinal APilier) {
  auto* t = ABase.XiPilierDeCompetence();
  if (!t->Lire(APilier)) return 0;
  if (t->LePilierDeCompetenceEstLangueFrancaise(APilier)) return 1;
  if (t->LePilierDeCompetenceEstLVEA2(APilier)) return 2;
  if (t->LePilierDeCompetenceEstMathEtCultureSc(APilier)) return 3;
  if (t->LePilierDeCompetenceEstB2I(APilier)) return 4;
  if (t->LePilierDeCompetenceEstCultureHumaniste(APilier)) return 5;
  if (t->LePilierDeCompetenceEstSocialesEtCiviques(APilier)) return 6;
  if (t->LePilierDeCompetenceEstAutonomieEtInitiative(APilier)) return 7;
  if (t->LePilierDeCompetenceEstUnPilierPerso(APilier)) return 8;
  return 0;
}

void CreerPilierAvecElements(const TPage& APage, TNoeudXml ANoeud, Cardinal APilier) {
  TBaseXiVlq& b = APage.Base;
  if (!b.XiPilierDeCompetence()->Lire(APilier)) return;
  const TNoeudXml noeud =
      TXmlDonneesPilierDeCompetence::CreerNoeud(ANoeud, u"Pilier", APilier, GenrePilier(b, APilier));
  for (Cardinal e :
       b.XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(APilier, APage.P.NumeroPalier))
    CreerElementPilier(APage, noeud, e, true, false);
}

bool AvecSousItems(const TPage& APage, Cardinal APilier) {
  return APage.Base.XiRelationPalierPilierDeCompetence()->EstAvecSousItems(APage.P.NumeroPalier, APilier);
}

// ---- blocks of the pillar page

void CreerEntetePilier(const TPage& APage, TNoeudXml AReponse) {
  TBaseXiVlq& b = APage.Base;
  const auto& p = APage.P;
  const bool b2i = EstPilierB2I(b, p.NumeroPilier);
  const bool a2 = EstPilierA2(b, p.NumeroPilier);
  const TNoeudXml pilier = TXmlDonneesPilierDeCompetence::CreerNoeud(AReponse, u"Pilier", p.NumeroPilier);
  X::CreerBoolean(pilier, u"PilierPourB2I", b2i);
  X::CreerBoolean(pilier, u"PilierPourA2", a2);
  X::CreerBoolean(pilier, u"AvecSousItems", p.AvecSousItems);
  X::CreerBoolean(pilier, u"PilierPourB2IBO", b2i && b.XiPalier()->LePalierCorrespondAuBOPourLeB2I(p.NumeroPalier));
  X::CreerBoolean(pilier, u"PilierPourB2I", b2i);
  X::CreerBoolean(pilier, u"AvecChoixLangueBrevet", a2 && b.XiPalier()->Lire(p.NumeroPalier) &&
                                                       b.XiPalier()->LePalierEstUnPalierDuSocleCommun(p.NumeroPalier));
  TXmlDonneesPalier::CreerNoeud(AReponse, u"Palier", p.NumeroPalier);
  if (a2) TXmlDonneesService::CreerNoeud(AReponse, u"Service", p.NumeroService);
}

bool EstLangueDuBrevet(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal ARelation) {
  return ARelation != 0 && ABase.XiInfosBrevetEleve()->NumeroRelationElevePilierLVEDEleve(AEleve) == ARelation;
}

void CreerBlocEleves(const TPage& APage, TNoeudXml AReponse) {
  TBaseXiVlq& b = APage.Base;
  const auto& p = APage.P;
  auto* relations = b.XiRelationElevePilierDeCompetence();
  auto* visu = b.RequetesVisuCompetence();
  TNoeudXml eleve;
  if (p.ListeEleves.empty()) {
    const auto* r = relations->Lire(p.NumeroRelationElevePilier);
    if (!r) return;
    eleve = TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", p.NumeroEleve, -1, web::protocol::kLibelleCourant, -1,
                                         EstDansLEtablissement(b, p.NumeroEleve));
    X::CreerCardinal(eleve, u"GenreEvaluation", static_cast<Cardinal>(r->Evaluation));
    X::CreerString(eleve, u"Observation", visu->StrObservationDeRelationElevePilier(p.NumeroRelationElevePilier, false));
    X::CreerDateTime(eleve, u"Date", r->Date, true);
    X::CreerBoolean(eleve, u"LanguePourBrevet", EstLangueDuBrevet(b, p.NumeroEleve, p.NumeroRelationElevePilier));
  } else {
    const bool present = std::any_of(p.ListeEleves.begin(), p.ListeEleves.end(),
                                     [&](Cardinal e) { return EstDansLEtablissement(b, e); });
    eleve = X::CreerCategorie(AReponse, u"Eleve", -1, 0, u"", -1, present);
    TCombinaison c;
    std::optional<String> observation;
    bool observationMultiple = false, langue = true;
    for (size_t i = 0; i < p.ListeEleves.size(); ++i) {
      const Cardinal e = p.ListeEleves[i];
      const Cardinal n = RelationElevePilier(APage, e);
      const auto* r = relations->Lire(n);
      c.Ajouter(r ? std::optional<TResultat>(TResultat{r->Evaluation, r->Date}) : std::nullopt, i == 0, false);
      const String texte = r ? visu->StrObservationDeRelationElevePilier(n, false) : String();
      if (!observation)
        observation = texte;
      else if (*observation != texte)
        observationMultiple = true;
      langue = langue && EstLangueDuBrevet(b, e, n);
    }
    X::CreerCardinal(eleve, u"GenreEvaluation", static_cast<Cardinal>(c.Valeur()));
    if (!c.DateMultiple()) X::CreerDateTime(eleve, u"Date", c.Date(), true);
    X::CreerString(eleve, u"Observation", observationMultiple ? core::Traduire(u"VlqConstMultiple") : *observation);
    X::CreerBoolean(eleve, u"LanguePourBrevet", langue);
  }
  const bool evaluations = p.ListeEleves.empty();
  for (Cardinal e : b.XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(p.NumeroPilier, p.NumeroPalier))
    CreerElementPilier(APage, eleve, e, false, evaluations);
}

void CreerDroitsSaisie(const TPage& APage, TNoeudXml AReponse, TypeGenreEspace AGenreEspace) {
  TBaseXiVlq& b = APage.Base;
  const auto& p = APage.P;
  bool saisie = false;
  if (AGenreEspace == TypeGenreEspace::Espace_Professeur)
    saisie = b.XiClasse()->EstProfPrincipalDeLaClasse(p.NumeroClasse, p.NumeroProfesseur) ||
             !EstPilierA2(b, p.NumeroPilier) ||
             b.RequetesServiceNotation()->EstServiceDeProfesseur(p.NumeroService, p.NumeroProfesseur);
  auto* competences = b.RequetesCompetence();
  X::CreerBoolean(AReponse, u"AvecSaisie", saisie);
  X::CreerBoolean(AReponse, u"AvecSaisieItems",
                  saisie && competences->LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(
                                p.NumeroProfesseur, p.NumeroPilier, p.NumeroClasse));
  X::CreerBoolean(AReponse, u"AvecSaisieCompetences",
                  saisie && competences->LeProfesseurPeutValiderLesCompetencesDuPilierEtDeLaClasse(
                                p.NumeroProfesseur, p.NumeroPilier, p.NumeroClasse));
}

// The request's "Ressource" when it is a class ("G" 1), else 0.
Cardinal ClasseDeRessource(TNoeudXml ARequete) {
  Cardinal n = 0;
  Integer genre = 0;
  TXmlDonneesVelmare::GetClasseOuGroupe(n, genre, ARequete, u"Ressource");
  return genre == 1 ? n : 0;
}

}  // namespace

void THttpDonneesCompetences::PageCompetence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TypeHttpParametresCompetence parametres;
  PageCompetence(AReponse, ARequete, AContexte, parametres);
}

void THttpDonneesCompetences::PageCompetence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                                             TypeHttpParametresCompetence& AParametres) {
  const TPage page(AContexte.Base, AParametres);
  TBaseXiVlq& b = page.Base;
  auto& p = page.P;
  TXmlDonneesPilierDeCompetence::GetNumeroNoeud(p.NumeroPilier, ARequete, u"Pilier");
  TXmlDonneesService::GetNumeroNoeud(p.NumeroService, ARequete, u"Service");
  TXmlDonneesEleve::GetNumeroNoeud(p.NumeroEleve, ARequete, u"Eleve");
  page.LirePalierEtProfesseur(ARequete);
  if (!b.XiEleve()->Lire(p.NumeroEleve)) {
    p.NumeroEleve = 0;
    const TNoeudXml selection = X::GetCategorie(ARequete, u"Eleve");
    // No "Eleve" at all selects nothing: an empty answer. A selection that
    // names no student still fails.
    if (selection.EstNul()) return;
    for (const auto& enfant : selection.Enfants(u"Eleve")) {
      Cardinal e = 0;
      TXmlDonneesEleve::GetNumeroNoeud(e, enfant);
      if (e != 0) p.ListeEleves.push_back(e);
    }
    if (p.ListeEleves.empty()) throw ESelectionElevesVide();
  }
  p.AvecSousItems = AvecSousItems(page, p.NumeroPilier);
  if (p.ListeEleves.empty()) p.NumeroRelationElevePilier = RelationElevePilier(page, p.NumeroEleve);
  p.NumeroClasse = ClasseDeRessource(ARequete);
  if (p.NumeroClasse == 0)
    p.NumeroClasse = b.RequetesEleve()->NumeroDerniereClasseDeLEleveNumero(p.ListeEleves.empty() ? p.NumeroEleve
                                                                                                  : p.ListeEleves.front());
  if (b.XiService()->Lire(p.NumeroService) && b.XiService()->EstEnGroupeEntier(p.NumeroService))
    if (const Cardinal partie = b.XiService()->GetNumeroServicePartie(p.NumeroService, p.NumeroClasse))
      p.NumeroService = partie;
  CreerEntetePilier(page, AReponse);
  CreerBlocEleves(page, AReponse);
  CreerDroitsSaisie(page, AReponse, AContexte.Espace);
}

void THttpDonneesCompetences::PageB2IParEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TXmlDonneesPilierDeCompetence::CreerNoeud(ARequete, u"Pilier", AContexte.Base.XiPilierDeCompetence()->GetNumeroB2I());
  PageCompetence(AReponse, ARequete, AContexte);
}

void THttpDonneesCompetences::PageB2IParCompetence(TNoeudXml AReponse, TNoeudXml ARequete,
                                                   const TContexteAppel& AContexte) {
  const TPage page(AContexte.Base, ARequete);
  TBaseXiVlq& b = page.Base;
  auto& p = page.P;
  p.NumeroPilier = b.XiPilierDeCompetence()->GetNumeroB2I();
  p.AvecSousItems = AvecSousItems(page, p.NumeroPilier);
  const TNoeudXml choix = X::GetCategorie(ARequete, u"Competence");
  Integer genre = 0;
  Cardinal numero = 0;
  X::GetGenre(genre, choix);
  auto* sousItems = b.RequetessousItem();
  std::vector<Cardinal> items;
  bool deSousItems = false;
  switch (genre) {
    case kGenrePilier:
      TXmlDonneesPilierDeCompetence::GetNumeroNoeud(numero, choix);
      deSousItems = p.AvecSousItems;
      if (deSousItems)
        items = sousItems->NumerosArticlesDePilierEtPalierSelonOrdreB2I(numero, p.NumeroPalier);
      else
        items = b.XiCompetence()->NumeroArticlesSelonOrdreDePilierEtPalier(numero, p.NumeroPalier);
      break;
    case kGenreElement: {
      TXmlDonneesElementPilierDeCompetence::GetNumeroNoeud(numero, choix);
      const auto competences = b.XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(numero);
      deSousItems = p.AvecSousItems;
      if (!deSousItems)
        items = competences;
      else if (b.XiElementPilierDeCompetence()->Lire(numero))
        items = sousItems->NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(numero, p.NumeroPalier);
      break;
    }
    case kGenreCompetence:
      TXmlDonneesCompetence::GetNumeroNoeud(numero, choix);
      if (numero != 0) items = {numero};
      break;
    case kGenreSousItem:
      TXmlDonneesSousItem::GetNumeroNoeud(numero, choix);
      deSousItems = true;
      if (numero != 0) items = {numero};
      break;
    default: break;
  }
  auto* visu = b.RequetesVisuCompetence();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeCompetences", -1, -1);
  for (Cardinal i : items) {
    if (deSousItems) {
      const auto* s = b.XiSousItem()->Lire(i);
      if (!s) continue;
      const TNoeudXml n = TXmlDonneesSousItem::CreerNoeud(liste, u"Competence", i, kGenreSousItem);
      X::CreerString(n, u"Code", visu->StrCodeDeSousItem(p.NumeroPalier, i));
      X::CreerBoolean(n, u"Optionnel", s->Optionnel);
    } else {
      const auto* c = b.XiCompetence()->Lire(i);
      if (!c) continue;
      const TNoeudXml n = TXmlDonneesCompetence::CreerNoeud(liste, u"Competence", i, kGenreCompetence);
      TXmlDonneesElementPilierDeCompetence::CreerNoeud(n, u"ElementPilier", c->NumeroElementPilierDeCompetence, -1, u"");
      X::CreerString(n, u"Code", visu->StrCodeDeCompetence(i));
    }
  }
  CreerEntetePilier(page, AReponse);
  std::set<Cardinal> classes;
  auto* relations = b.XiRelationElevePilierDeCompetence();
  for (Cardinal e : TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(b, ARequete, u"Ressource")) {
    const Cardinal classe = b.RequetesEleve()->NumeroDerniereClasseDeLEleveNumero(e);
    if (classe != 0) classes.insert(classe);
    p.NumeroEleve = e;
    p.NumeroRelationElevePilier = relations->NumeroArticleDElevePilierPalierEtService(e, p.NumeroPilier, p.NumeroPalier, 0);
    const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", e, -1, web::protocol::kLibelleCourant, -1,
                                                         EstDansLEtablissement(b, e));
    TXmlDonneesClasse::CreerNoeud(eleve, u"Classe", classe);
    if (const auto* r = relations->Lire(p.NumeroRelationElevePilier)) {
      X::CreerCardinal(eleve, u"GenreEvaluation", static_cast<Cardinal>(r->Evaluation));
      X::CreerString(eleve, u"Observation", visu->StrObservationDeRelationElevePilier(p.NumeroRelationElevePilier, false));
    }
    for (Cardinal i : items)
      if (deSousItems)
        CreerSousItem(page, eleve, i, false, false, false, false);
      else
        CreerCompetence(page, eleve, i, false, false, false, false);
  }
  const TNoeudXml listeClasses = X::CreerCategorie(AReponse, u"ListeClasses", -1, -1);
  auto* competences = b.RequetesCompetence();
  for (Cardinal classe : classes) {
    const TNoeudXml n = TXmlDonneesClasse::CreerNoeud(listeClasses, u"Classe", classe, -1, u"");
    const bool definie = b.XiRelationClassePilierDeCompetence()->ExisteArticlesDeClasseEtPalier(classe, p.NumeroPalier);
    const bool principal = b.XiClasse()->EstProfPrincipalDeLaClasse(classe, p.NumeroProfesseur);
    X::CreerBoolean(n, u"AvecSaisieItems",
                    definie && (principal || competences->LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(
                                                 p.NumeroProfesseur, p.NumeroPilier, classe)));
    X::CreerBoolean(n, u"AvecSaisieCompetences",
                    definie && (principal || competences->LeProfesseurPeutValiderLesCompetencesDuPilierEtDeLaClasse(
                                                 p.NumeroProfesseur, p.NumeroPilier, classe)));
  }
}

void THttpDonneesCompetences::PageCompetenceParEvaluation(TNoeudXml AReponse, TNoeudXml ARequete,
                                                          const TContexteAppel& AContexte) {
  const TPage page(AContexte.Base, ARequete);
  TBaseXiVlq& b = page.Base;
  auto& p = page.P;
  TXmlDonneesPilierDeCompetence::GetNumeroNoeud(p.NumeroPilier, ARequete, u"Pilier");
  Cardinal evaluation = 0;
  TXmlDonneesEvaluation::GetNumeroNoeud(evaluation, ARequete, u"Evaluation");
  auto* items = b.XiRelationEvaluationSousItem();
  auto* resultats = b.XiRelationEvaluationEleve();
  const auto lignes = evaluation != 0 ? items->NumerosArticlesDEvaluationNumero(evaluation) : objectdb::TCardinalDynArray{};
  for (Cardinal e : TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(b, ARequete, u"Ressource")) {
    TNoeudXml eleve;
    for (Cardinal l : lignes) {
      const auto* item = items->Lire(l);
      const auto* r = resultats->Lire(resultats->NumeroArticleDeRelationEvaluationSousItemEtEleve(l, e));
      if (!item || !r) continue;
      if (eleve.EstNul()) eleve = TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", e);
      const TNoeudXml n = item->NumeroSousItem != 0
                              ? TXmlDonneesSousItem::CreerNoeud(eleve, u"Competence", item->NumeroSousItem, kGenreSousItem, u"")
                              : TXmlDonneesCompetence::CreerNoeud(eleve, u"Competence", item->NumeroCompetence,
                                                                  kGenreCompetence, u"");
      X::CreerCategorie(n, u"Evaluation", static_cast<Integer>(r->Evaluation), -1);
      X::CreerDateTime(n, u"Date", r->DateEvaluation, true);
      X::CreerString(n, u"Observation", r->Observation);
    }
  }
}

void THttpDonneesCompetences::PageEvaluations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  const TPage page(AContexte.Base, ARequete);
  TBaseXiVlq& b = page.Base;
  auto& p = page.P;
  TXmlDonneesService::GetNumeroNoeud(p.NumeroService, ARequete, u"Service");
  auto* competences = b.RequetesCompetence();
  const auto piliers = competences->NumerosPilierDeProfesseurServicePalier(p.NumeroProfesseur, p.NumeroService, p.NumeroPalier);
  auto* items = b.XiRelationEvaluationSousItem();
  const TNoeudXml evaluations = X::CreerCategorie(AReponse, u"ListeEvaluations", -1, -1);
  for (Cardinal e : competences->NumerosEvaluationDeServicePalier(p.NumeroService, p.NumeroPalier)) {
    const auto* ev = b.XiEvaluation()->Lire(e);
    if (!ev) continue;
    const TNoeudXml n = TXmlDonneesEvaluation::CreerNoeud(evaluations, u"Evaluation", e);
    X::CreerString(n, u"Descriptif", ev->Descriptif);
    X::CreerDateTime(n, u"DateValidation", ev->DateValidation, true);
    X::CreerBoolean(n, u"AcquiseParDefaut", ev->AcquiseParDefaut);
    for (Cardinal l : items->NumerosArticlesDEvaluationNumero(e)) {
      const auto* item = items->Lire(l);
      if (!item || std::find(piliers.begin(), piliers.end(), items->NumeroPilierAssocie(l)) == piliers.end()) continue;
      if (item->NumeroSousItem != 0)
        TXmlDonneesSousItem::CreerNoeud(n, u"Competence", item->NumeroSousItem, kGenreSousItem, u"");
      else
        TXmlDonneesCompetence::CreerNoeud(n, u"Competence", item->NumeroCompetence, kGenreCompetence, u"");
    }
  }
  const TNoeudXml listePiliers = X::CreerCategorie(AReponse, u"ListePiliers", -1, -1);
  if (const Cardinal defaut = competences->NumeroPilierAssocieParDefautAuService(p.NumeroService))
    TXmlDonneesPilierDeCompetence::CreerNoeud(listePiliers, u"PilierParDefaut", defaut);
  for (Cardinal pilier : piliers) {
    p.NumeroPilier = pilier;
    p.AvecSousItems = AvecSousItems(page, pilier);
    CreerPilierAvecElements(page, listePiliers, pilier);
  }
  // The students and their memberships in the resource.
  Cardinal ressource = 0;
  Integer genre = 0;
  TXmlDonneesVelmare::GetClasseOuGroupe(ressource, genre, ARequete, u"Ressource");
  std::set<Cardinal> classes;
  const TNoeudXml listeEleves = X::CreerCategorie(AReponse, u"ListeEleves", -1, -1);
  for (Cardinal e : TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(b, ARequete, u"Ressource")) {
    const Cardinal classe = b.RequetesEleve()->NumeroDerniereClasseDeLEleveNumero(e);
    if (classe != 0) classes.insert(classe);
    const TNoeudXml n = TXmlDonneesEleve::CreerNoeud(listeEleves, u"Eleve", e, -1, web::protocol::kLibelleCourant, -1,
                                                     EstDansLEtablissement(b, e));
    TXmlDonneesClasse::CreerNoeud(n, u"Classe", classe);
    const auto periode = [&](TDateTime ADebut, TDateTime AFin) {
      X::CreerDateTime(n, u"DateDebut", ADebut, false);
      X::CreerDateTime(n, u"DateFin", AFin, false);
    };
    if (genre == 1) {
      auto* t = b.XiRelationClasseEleve();
      for (Cardinal r : t->NumerosArticlesDEleveEtClasse(e, ressource))
        if (const auto* l = t->Lire(r)) periode(l->DateDebut, l->DateFin);
    } else if (genre == 2) {
      auto* t = b.XiRelationGroupeEleve();
      for (Cardinal r : t->NumerosArticlesDEleveNumero(e))
        if (const auto* l = t->Lire(r); l && l->NumeroGroupe == ressource) periode(l->DateDebut, l->DateFin);
    }
    if (const auto* r = b.XiEleve()->Lire(e); r && r->DateSortieEtablissement > 0)
      X::CreerDateTime(n, u"DateSortieEtablissement", r->DateSortieEtablissement, false);
  }
  const TNoeudXml listeClasses = X::CreerCategorie(AReponse, u"ListeClasses", -1, -1);
  for (Cardinal classe : classes) {
    const TNoeudXml n = TXmlDonneesClasse::CreerNoeud(listeClasses, u"Classe", classe, -1, u"");
    for (Cardinal pilier : b.XiRelationClassePilierDeCompetence()->NumerosPiliersDeClasse(classe))
      TXmlDonneesPilierDeCompetence::CreerNoeud(n, u"Pilier", pilier, -1, u"");
  }
}

void THttpDonneesCompetences::ListeLVE(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  const TPage page(AContexte.Base);
  TBaseXiVlq& b = page.Base;
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  if (!business::people::TEleve::EstDeNiveau(eleve, model::assessment::TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme)) {
    X::CreerString(AReponse, u"Message", core::Traduire(u"VlqHttpDonneesTraductions.Message.EleveSansPilier"));
    return;
  }
  TNoeudXml liste;
  for (Cardinal s : b.XiRelationElevePilierDeCompetence()->NumerosServicesLVEDEleve(eleve)) {
    if (liste.EstNul()) liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
    TXmlDonneesService::CreerNoeud(liste, u"Service", s);
  }
  if (const Cardinal choisi = b.XiInfosBrevetEleve()->NumeroServiceLVEDEleve(eleve))
    TXmlDonneesService::CreerNoeud(AReponse, u"Service", choisi);
}

void THttpDonneesCompetences::ListePaliers(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  const TPage page(AContexte.Base);
  TBaseXiVlq& b = page.Base;
  model::shared::TypeGenreOngletInternet onglet{};
  TXmlDonneesVelmare::GetGenreOnglet(onglet, ARequete, u"Onglet");
  using O = TypeGenreOngletInternet;
  Cardinal ressource = 0, service = 0, classeEleve = 0, pilier = 0;
  Integer genre = 0;
  TXmlDonneesVelmare::GetClasseOuGroupe(ressource, genre, ARequete, u"Ressource");
  TXmlDonneesService::GetNumeroNoeud(service, ARequete, u"Service");
  if (onglet == O::Onglet_Competences) TXmlDonneesClasse::GetNumeroNoeud(classeEleve, ARequete, u"ClasseDeLeleve");
  if (onglet == O::Onglet_B2I_ParEleve || onglet == O::Onglet_B2I_ParPilier)
    pilier = b.XiPilierDeCompetence()->GetNumeroB2I();
  else
    TXmlDonneesPilierDeCompetence::GetNumeroNoeud(pilier, ARequete, u"Pilier");
  auto* classesPiliers = b.XiRelationClassePilierDeCompetence();
  const auto deClasse = [&](Cardinal AClasse) {
    return pilier != 0 ? classesPiliers->NumerosArticlesDeClasseEtPilier(AClasse, pilier)
                       : classesPiliers->NumerosArticlesDeClasseNumero(AClasse);
  };
  objectdb::TCardinalDynArray relations;
  if (onglet == O::Onglet_Competences)
    relations = deClasse(classeEleve);
  else if (genre == 1)
    relations = deClasse(ressource);
  else if (genre == 2)
    relations = pilier != 0 ? b.RequetesCompetence()->NumerosRelationsClassePilierDeGroupeEtPilier(ressource, pilier)
                            : b.RequetesCompetence()->NumerosRelationsClassePilierDeGroupe(ressource);
  const bool equivalence =
      onglet == O::Onglet_Evaluation ? b.XiService()->EstUnServiceLVE(service) : EstPilierA2(b, pilier);
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  for (Cardinal r : relations) {
    const auto* relation = classesPiliers->Lire(r);
    if (!relation) continue;
    const auto* palier = b.XiPalier()->Lire(relation->NumeroPalier);
    if (!palier || palier->Libelle.empty()) continue;
    if (!TXmlDonneesPalier::GetNoeudParNumero(liste, u"Palier", relation->NumeroPalier).EstNul()) continue;
    TXmlDonneesPalier::CreerNoeud(liste, u"Palier", relation->NumeroPalier, -1,
                                  b.RequetesVisuCompetence()->StrLibelleDePalier(relation->NumeroPalier, equivalence));
  }
}

void InscrireProducteursCompetences() {
  InscrirePages({
      {u"PageCompetences", &THttpDonneesCompetences::PageCompetence},
      {u"PageCompetencesB2IParEleve", &THttpDonneesCompetences::PageB2IParEleve},
      {u"PageCompetencesB2IParCompetence", &THttpDonneesCompetences::PageB2IParCompetence},
      {u"PageCompetencesParEvaluation", &THttpDonneesCompetences::PageCompetenceParEvaluation},
      {u"PageEvaluations", &THttpDonneesCompetences::PageEvaluations},
      {u"PageCompetences_ListeLVE", &THttpDonneesCompetences::ListeLVE},
      {u"ListePaliers", &THttpDonneesCompetences::ListePaliers},
  });
}

}  // namespace web::pages
