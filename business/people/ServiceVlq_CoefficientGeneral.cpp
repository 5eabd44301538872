#include "business/people/ServiceVlq_CoefficientGeneral.h"

#include "business/assessment/ServiceVlq_RelationNiveauPeriodeNotation.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using model::assessment::kCoefficientGeneralParDefaut;
using model::assessment::TypeService;

// Where the sets and coefficients of every standard period are recorded.
Cardinal PremierTrimestre(TBaseXiVlq& ABase) {
  auto* periodes = ABase.XiPeriodeNotation();
  return periodes ? periodes->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1) : 0;
}

template <class I, class F>
bool Appeler(const char* AOperation, F&& AAppel) {
  return mc::EnveloppeBooleenne<I>(BaseXiVlqCourante(AOperation).ListeProxies(), std::forward<F>(AAppel));
}

// On success only, ATable is on the created row.
template <class I, class T, class F>
bool Creation(TBaseXiVlq& ABase, T* ATable, F&& AAppel) {
  return ATable && mc::EnveloppeCreation<I>(ABase.ListeProxies(), *ATable, std::forward<F>(AAppel));
}

// The subject a service is weighed under: a sub-subject's parent subject.
Cardinal MatiereDuService(TBaseXiVlq& ABase, const TypeService& AService) {
  if (AService.GetEstService()) return AService.NumeroMatiere;
  const auto* sm = ABase.XiSousMatiere() ? ABase.XiSousMatiere()->Lire(AService.NumeroMatiere) : nullptr;
  return sm ? sm->NumeroMatiereMere : 0;
}

Cardinal LigneDuService(TBaseXiVlq& ABase, const TypeService& AService, Cardinal AJeu, Cardinal APeriode) {
  return ABase.XiCoefficientGeneral()->NumeroArticleDeMatiereSimulationJeuCoefficientClasseEtPeriodeNotation(
      MatiereDuService(ABase, AService), 0, AJeu, AService.NumeroClasse, APeriode);
}

Cardinal PeriodeDesCoefficients(TBaseXiVlq& ABase, Cardinal APeriode) {
  return APeriode == 0 || !EstPremierTrimestreOuPeriodeUtilisateur(APeriode) ? PremierTrimestre(ABase) : APeriode;
}

}  // namespace

bool ChercherRelationEleveJeuCoefficientDeLEleveCourant(Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("ChercherRelationEleveJeuCoefficientDeLEleveCourant");
  auto* relations = b.XiRelationEleveJeuCoefficient();
  if (!relations || !b.XiEleve()) return false;
  const Cardinal n =
      relations->NumeroArticleDEleveEtPeriodeNotation(b.XiEleve()->NumArticleCourant, ANumeroPeriodeNotation);
  return n != 0 && relations->AccederParNumero(n);
}

Cardinal JeuCoefficientDeLEleveCourant(Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("JeuCoefficientDeLEleveCourant");
  const Cardinal p =
      ANumeroPeriodeNotation >= 1 && ANumeroPeriodeNotation <= 6 ? PremierTrimestre(b) : ANumeroPeriodeNotation;
  if (!ChercherRelationEleveJeuCoefficientDeLEleveCourant(p)) return 0;
  return b.XiRelationEleveJeuCoefficient()->ArticleCourant.NumeroJeuCoefficient;
}

bool AffecterJeuCoefficientALEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                   Cardinal ANumeroPeriodeNotation) {
  auto* relations = BaseXiVlqCourante("AffecterJeuCoefficientALEleve").XiRelationEleveJeuCoefficient();
  if (!relations) return false;
  const Cardinal n = relations->NumeroArticleDEleveEtPeriodeNotation(ANumeroEleve, ANumeroPeriodeNotation);
  if (n == 0) return CreerRelationEleveJeuCoefficient(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation);
  if (ANumeroJeuCoefficient != 0)
    return ModifierJeuCoefficientDEleve(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation);
  SupprimerRelationEleveJeuCoefficient(n);
  return true;
}

bool CoefficientGeneralDuService(Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                                 Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("CoefficientGeneralDuService");
  auto* services = b.XiService();
  auto* coefficients = b.XiCoefficientGeneral();
  if (!services || !coefficients) return false;
  const Cardinal p = PeriodeDesCoefficients(b, ANumeroPeriodeNotation);
  TSauvegardeCurseur<TypeService> garde(services);
  if (const Cardinal rattache = services->ArticleCourant.IdentServiceRattachement)
    services->AccederParNumero(services->IdentEnNumero(rattache));
  const TypeService s = services->ArticleCourant;
  Cardinal n = 0;
  if (ANumeroSimulation != 0) {
    model::assessment::TypeCoefficientGeneral cle{};
    cle.NumeroMatiere = MatiereDuService(b, s);
    cle.NumeroSimulation = ANumeroSimulation;
    n = coefficients->IndexParMatiereEtSimulation()->TrouverNumero(cle, 2);
  } else if (s.NumeroClasse != 0) {
    n = LigneDuService(b, s, ANumeroJeuCoefficient, p);
  } else if (ANumeroJeuCoefficient == 0) {
    // A group service: its parts' common row, if they share one.
    bool differe = false;
    bool premier = true;
    business::assessment::ParcourirSousServicesDuServiceCourant([&] {
      const Cardinal m = LigneDuService(b, services->ArticleCourant, 0, p);
      if (premier) n = m;
      premier = false;
      differe = m != n;
      return differe;
    });
    if (differe) n = 0;
  }
  return n != 0 && coefficients->AccederParNumero(n);
}

bool ModifierCoefficientGeneralDuServiceCourant(Cardinal ACoefficient, Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("ModifierCoefficientGeneralDuServiceCourant");
  auto* services = b.XiService();
  auto* coefficients = b.XiCoefficientGeneral();
  if (!services || !coefficients) return false;
  const TypeService s = services->ArticleCourant;
  if (s.NumeroClasse == 0) {
    bool ok = true;
    business::assessment::ParcourirSousServicesDuServiceCourant([&] {
      ok = ModifierCoefficientGeneralDuServiceCourant(ACoefficient, ANumeroPeriodeNotation) && ok;
      return false;
    });
    return ok;
  }
  if (business::assessment::PeriodeExclueDeLaClasse(ANumeroPeriodeNotation, s.NumeroClasse)) return true;
  if (CoefficientGeneralDuService(0, 0, ANumeroPeriodeNotation))
    return ACoefficient == kCoefficientGeneralParDefaut ? SupprimerCoefficientGeneralCourant()
                                                        : ModifierValeurCoefficientGeneralCourant(ACoefficient);
  if (ACoefficient == kCoefficientGeneralParDefaut) return true;
  return CreerCoefficientGeneral(MatiereDuService(b, s), 0, 0, s.NumeroClasse, ACoefficient,
                                 PeriodeDesCoefficients(b, ANumeroPeriodeNotation));
}

bool ModifierCoefficientGeneralDuServiceNumero(Cardinal ANumeroService, Cardinal ACoefficient,
                                               Cardinal ANumeroPeriodeNotation) {
  auto* services = BaseXiVlqCourante("ModifierCoefficientGeneralDuServiceNumero").XiService();
  if (!services) return false;
  TSauvegardeCurseur<TypeService> garde(services);
  return services->AccederParNumero(ANumeroService) &&
         ModifierCoefficientGeneralDuServiceCourant(ACoefficient, ANumeroPeriodeNotation);
}

business::assessment::TypeNote CoefficientGeneralDuServiceNumero(Cardinal ANumeroService,
                                                                 Cardinal ANumeroJeuCoefficient,
                                                                 Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("CoefficientGeneralDuServiceNumero");
  auto* services = b.XiService();
  auto* coefficients = b.XiCoefficientGeneral();
  if (!services || !coefficients) return kCoefficientGeneralParDefaut;
  // A service of a class (or attached to one) reads its row in place;
  // a group service's parts are walked below.
  const TypeService* s = services->Lire(ANumeroService);
  if (s && s->IdentServiceRattachement != 0) s = services->Lire(services->IdentEnNumero(s->IdentServiceRattachement));
  if (s && s->NumeroClasse != 0) {
    const auto* c = coefficients->Lire(
        LigneDuService(b, *s, ANumeroJeuCoefficient, PeriodeDesCoefficients(b, ANumeroPeriodeNotation)));
    return c ? c->Coefficient : kCoefficientGeneralParDefaut;
  }
  TSauvegardeCurseur<TypeService> gardeServices(services);
  TSauvegardeCurseur<model::assessment::TypeCoefficientGeneral> gardeCoefficients(coefficients);
  if (!services->AccederParNumero(ANumeroService) || !CoefficientGeneralDuService(0, ANumeroJeuCoefficient, ANumeroPeriodeNotation))
    return kCoefficientGeneralParDefaut;
  return coefficients->ArticleCourant.Coefficient;
}

bool CreerRelationEleveJeuCoefficient(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                      Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("CreerRelationEleveJeuCoefficient");
  return Creation<mc::IServiceRelationEleveJeuCoefficient>(
      b, b.XiRelationEleveJeuCoefficient(), [&](auto& s, Cardinal& cree) {
        return s.Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, cree);
      });
}
// The contract's row type is not built: the change goes by the students' array operation.
bool ModifierJeuCoefficientDEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                  Cardinal ANumeroPeriodeNotation) {
  return mc::EnveloppeTableau<mc::IServiceRelationEleveJeuCoefficient>(
      BaseXiVlqCourante("ModifierJeuCoefficientDEleve").ListeProxies(), {ANumeroEleve},
      [&](auto& s, const core::TCardinalDynArray& AEleves, objectdb::TypeOptionOperationTableau AOption) {
        return s.ModifierJeuCoefficientTableauEleves(AEleves, ANumeroJeuCoefficient, ANumeroPeriodeNotation, AOption);
      });
}
bool SupprimerRelationEleveJeuCoefficient(Cardinal ANumero) {
  return Appeler<mc::IServiceRelationEleveJeuCoefficient>("SupprimerRelationEleveJeuCoefficient",
                                                         [&](auto& s) { return s.Supprimer(ANumero); });
}
bool CreerCoefficientGeneral(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                             Cardinal ANumeroClasse, Cardinal ACoefficient, Cardinal ANumeroPeriodeNotation) {
  TBaseXiVlq& b = BaseXiVlqCourante("CreerCoefficientGeneral");
  return Creation<mc::IServiceCoefficientGeneral>(b, b.XiCoefficientGeneral(), [&](auto& s, Cardinal& cree) {
    return s.Creer(ANumeroMatiere, ANumeroSimulation, ANumeroJeuCoefficient, ANumeroClasse, ACoefficient,
                   ANumeroPeriodeNotation, cree);
  });
}
bool ModifierValeurCoefficientGeneral(Cardinal ANumero, Cardinal ACoefficient) {
  return Appeler<mc::IServiceCoefficientGeneral>(
      "ModifierValeurCoefficientGeneral", [&](auto& s) { return s.ModifierValeurCoefficient(ANumero, ACoefficient); });
}
bool ModifierValeurCoefficientGeneralCourant(Cardinal ACoefficient) {
  auto* t = BaseXiVlqCourante("ModifierValeurCoefficientGeneralCourant").XiCoefficientGeneral();
  return t && ModifierValeurCoefficientGeneral(t->NumArticleCourant, ACoefficient);
}
bool SupprimerCoefficientGeneral(Cardinal ANumero) {
  return Appeler<mc::IServiceCoefficientGeneral>("SupprimerCoefficientGeneral",
                                                 [&](auto& s) { return s.Supprimer(ANumero); });
}
bool SupprimerCoefficientGeneralCourant() {
  auto* t = BaseXiVlqCourante("SupprimerCoefficientGeneralCourant").XiCoefficientGeneral();
  return t && SupprimerCoefficientGeneral(t->NumArticleCourant);
}

}  // namespace business::people
