#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"

#include <algorithm>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationElevePilierDeCompetence;
using R = TypeRelationElevePilierDeCompetence;
using TS = TServiceRelationElevePilierDeCompetence;
using TNumeros = core::TCardinalDynArray;

namespace {
as::TXiRelationElevePilierDeCompetence& Table(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationElevePilierDeCompetence();
}
auto Valeur(mc::TypeEvaluationCompetence A) { return ValeurEvaluation<as::TypeEvaluationCompetence>(A); }
}  // namespace

TS::TResultat TS::CreerSurModele(const mc::TypeRelationElevePilierDeCompetence& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<R>(ARelation));
  return {};
}

// A brevet row not linked yet takes the student's new A2 validation.
TS::TResultat TS::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
                        Cardinal ANumeroService, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    b.XiEleve()->VerifierReference(ANumeroEleve, false);
    b.XiPilierDeCompetence()->VerifierReference(ANumeroPilierDeCompetence, false);
    b.XiPalier()->VerifierReference(ANumeroPalier, false);
    b.XiService()->VerifierReference(ANumeroService, true);
    const Cardinal n = shared::CreerArticle(Table(FBaseXiVlq), [&](R& r) {
      r.NumeroEleve = ANumeroEleve;
      r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
      r.NumeroPalier = ANumeroPalier;
      r.NumeroService = ANumeroService;
    });
    if (b.XiPilierDeCompetence()->LePilierDeCompetenceEstLVEA2(ANumeroPilierDeCompetence)) {
      auto& brevets = *b.XiInfosBrevetEleve();
      const Cardinal brevet = brevets.NumeroArticleDEleveNumero(ANumeroEleve);
      if (brevet != 0 && brevets.Get(brevet).NumeroRelationElevePilier == 0)
        core::IgnorerResultat(mc::Acceder<mc::IServiceInfosBrevetEleve>(*FListeProxies)->ModifierRelationElevePilier(brevet, n),
                              u"the brevet link is a follow-up");
    }
    return n;
  });
  return {};
}

void TS::CreerSiAbsente(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService) {
  if (Table(FBaseXiVlq).NumeroArticleDElevePilierPalierEtService(AEleve, APilier, APalier, AService) != 0) return;
  Cardinal cree = 0;
  core::IgnorerResultat(Creer(AEleve, APilier, APalier, AService, cree), u"each creation is not examined");
}

TS::TResultat TS::AjouteNouvellesRelationsElevePilierLVE(Cardinal ANumeroEleve) {
  auto& b = BaseVlq(FBaseXiVlq);
  const Cardinal pilier = b.XiPilierDeCompetence()->GetNumeroLVEA2();
  if (pilier == 0) return {};
  auto& classes = *b.XiRelationClassePilierDeCompetence();
  for (const Cardinal s : b.RequetesCompetenceEleve()->NumerosServicesDeLangueParDefautDEleve(pilier, ANumeroEleve)) {
    if (!b.XiService()->Existe(s)) continue;
    const as::TypeService service = b.XiService()->Get(s);
    const TNumeros lignes = service.NumeroClasse != 0
                                ? classes.NumerosArticlesDeClasseEtPilier(service.NumeroClasse, pilier)
                                : b.RequetesCompetence()->NumerosRelationsClassePilierDeGroupeEtPilier(service.NumeroGroupe, pilier);
    for (const Cardinal l : lignes)
      if (const Cardinal palier = classes.Get(l).NumeroPalier; palier != 0) CreerSiAbsente(ANumeroEleve, pilier, palier, s);
  }
  return {};
}

TS::TResultat TS::AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Cardinal ANumeroMatiere,
                                                                                bool AAncienneValeurLVE,
                                                                                bool ANouvelleValeurLVE) {
  if (!AAncienneValeurLVE && ANouvelleValeurLVE) AjouterPourMatiere(ANumeroMatiere);
  else if (AAncienneValeurLVE && !ANouvelleValeurLVE) RetirerPourMatiere(ANumeroMatiere);
  return {};
}

void TS::AjouterPourMatiere(Cardinal ANumeroMatiere) {
  auto& b = BaseVlq(FBaseXiVlq);
  const Cardinal pilier = b.XiPilierDeCompetence()->GetNumeroLVEA2();
  if (pilier == 0) return;
  TNumeros lesClasses;
  for (const Cardinal s : b.XiService()->NumerosArticlesDeMatiereNumero(ANumeroMatiere)) {
    const Cardinal c = b.XiService()->Get(s).NumeroClasse;
    if (c != 0 && std::find(lesClasses.begin(), lesClasses.end(), c) == lesClasses.end()) lesClasses.push_back(c);
  }
  auto& classes = *b.XiRelationClassePilierDeCompetence();
  for (const Cardinal c : lesClasses)
    for (const Cardinal l : classes.NumerosArticlesDeClasseEtPilier(c, pilier)) {
      const Cardinal palier = classes.Get(l).NumeroPalier;
      if (palier == 0) continue;
      for (const Cardinal eleve : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(c))
        for (const Cardinal s : b.RequetesCompetenceEleve()->NumerosServicesDeLangueParDefautDEleve(pilier, eleve)) CreerSiAbsente(eleve, pilier, palier, s);
    }
}

bool TS::ServiceLibre(Cardinal AService) {
  auto& t = Table(FBaseXiVlq);
  for (const Cardinal v : t.NumerosArticlesDeServiceNumero(AService))
    if (t.EstRenseignee(v) || t.ArticleEstReference(v)) return false;
  return true;
}

void TS::RetirerPourMatiere(Cardinal ANumeroMatiere) {
  auto& b = BaseVlq(FBaseXiVlq);
  const Cardinal pilier = b.XiPilierDeCompetence()->GetNumeroLVEA2();
  const TNumeros classesDuPilier = b.XiRelationClassePilierDeCompetence()->NumerosClasseDePilierNumero(pilier);
  auto& services = *b.XiService();
  TNumeros aVider;
  for (const Cardinal s : services.NumerosArticlesDeMatiereNumero(ANumeroMatiere)) {
    const as::TypeService service = services.Get(s);
    if (service.NumeroClasse == 0 ||
        std::find(classesDuPilier.begin(), classesDuPilier.end(), service.NumeroClasse) == classesDuPilier.end() ||
        !ServiceLibre(s))
      continue;
    bool vider = service.NumeroGroupe == 0;
    if (!vider) {
      // Every subject service of the group of this subject is free, class by
      // class; the first class must have one, a later one without any keeps
      // the verdict.
      bool premiere = true;
      for (const Cardinal c : b.RequetesGroupe()->NumerosClassesDuGroupeNumero(service.NumeroGroupe)) {
        bool trouve = false, libres = true;
        for (const Cardinal autre : services.NumerosArticlesDeGroupeNumeroEtClasseNumero(service.NumeroGroupe, c, false)) {
          const as::TypeService a = services.Get(autre);
          if (!a.GetEstService() || a.NumeroMatiere != ANumeroMatiere) continue;
          trouve = true;
          if (!ServiceLibre(autre)) {
            libres = false;
            break;
          }
        }
        if (!libres) {
          vider = false;
          break;
        }
        if (premiere) vider = trouve;
        else if (trouve) vider = true;
        premiere = false;
        if (!vider) break;
      }
    }
    if (vider)
      for (const Cardinal v : Table(FBaseXiVlq).NumerosArticlesDeServiceNumero(s)) aVider.push_back(v);
  }
  if (!aVider.empty())
    core::IgnorerResultat(SupprimerTableau(aVider, shared::kContinuerSiErreur), u"each row's failure is let go");
}

TS::TResultat TS::ModifierService(Cardinal ANumero, Cardinal ANumeroService) {
  BaseVlq(FBaseXiVlq).XiService()->VerifierReference(ANumeroService, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.NumeroService = ANumeroService; });
  return {};
}

TS::TResultat TS::ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Evaluation = Valeur(AEvaluation); });
  return {};
}

TS::TResultat TS::ModifierObservation(Cardinal ANumero, const core::String& AObservation) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Observation = AObservation; });
  return {};
}

TS::TResultat TS::ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierEvaluation(n, AEvaluation); });
}

TS::TResultat TS::ModifierDate(Cardinal ANumero, core::TDateTime ADate) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Date = ADate; });
  return {};
}

TS::TResultat TS::ModifierDatePourTableau(const TNumeros& ATableau, core::TDateTime ADate, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return ModifierDate(n, ADate); });
}

// The results first, then the brevet rows lose their link, then the row.
TS::TResultat TS::Supprimer(Cardinal ANumero) {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& L = *FListeProxies;
  shared::EnTransaction(*this, [&] {
    static_cast<void>(Table(FBaseXiVlq).Get(ANumero));
    shared::Cascade<mc::IServiceRelationEleveElementPilier>(
        L, b.XiRelationEleveElementPilier()->NumerosArticlesDeRelationElevePilierNumero(ANumero),
        kSupprimerTableauSansExamen);
    shared::Cascade<mc::IServiceRelationEleveCompetence>(
        L, b.XiRelationEleveCompetence()->NumerosArticlesDeRelationElevePilierNumero(ANumero), kSupprimerTableauSansExamen);
    shared::Cascade<mc::IServiceRelationEleveSousItem>(
        L, b.XiRelationEleveSousItem()->NumerosArticlesDeRelationElevePilierNumero(ANumero), kSupprimerTableauSansExamen);
    shared::CascadeParArticle<mc::IServiceInfosBrevetEleve>(
        L, b.XiInfosBrevetEleve()->NumerosArticlesDeRelationElevePilierNumero(ANumero), [](auto& s, Cardinal n) {
          core::IgnorerResultat(s.ModifierRelationElevePilier(n, 0), u"not examined");
        });
    Table(FBaseXiVlq).DetruireCS(ANumero);
  });
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

void CreerValidationsPilierLVEDuService(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumeroService) {
  const Cardinal pilier = ABase.XiPilierDeCompetence()->GetNumeroLVEA2();
  if (pilier == 0) return;
  const Cardinal classe = ABase.XiService()->Get(ANumeroService).NumeroClasse;
  auto& classes = *ABase.XiRelationClassePilierDeCompetence();
  TNumeros paliers;
  for (const Cardinal l : classes.NumerosArticlesDeClasseEtPilier(classe, pilier))
    if (const Cardinal p = classes.Get(l).NumeroPalier; p != 0) paliers.push_back(p);
  if (paliers.empty()) return;
  auto& validations = *ABase.XiRelationElevePilierDeCompetence();
  TRef<mc::IServiceRelationElevePilierDeCompetence> service;
  for (const Cardinal eleve : ABase.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(classe)) {
    const TNumeros langues = ABase.RequetesCompetenceEleve()->NumerosServicesDeLangueParDefautDEleve(pilier, eleve);
    if (std::find(langues.begin(), langues.end(), ANumeroService) == langues.end()) continue;
    for (const Cardinal p : paliers) {
      if (validations.NumeroArticleDElevePilierPalierEtService(eleve, pilier, p, ANumeroService) != 0) continue;
      if (!service) service = mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(AListe);
      Cardinal cree = 0;
      core::IgnorerResultat(service->Creer(eleve, pilier, p, ANumeroService, cree), u"each creation is not examined");
    }
  }
}

}  // namespace services::product
