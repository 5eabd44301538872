#include "services/product/ImplServiceVlq_RelationDevoirService.h"

#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/queries/Requetes_Eleve.h"
#include "services/product/ImplServiceVlq_Devoir.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using as::TypeRelationDevoirService;
using TService = TServiceRelationDevoirService;

as::TXiRelationDevoirService& TService::Table() const { return *BaseVlq(FBaseXiVlq).XiRelationDevoirService(); }

TService::TResultat TService::CreerSurModele(const mc::TypeRelationDevoirService& ARelationDevoirService,
                                             Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeRelationDevoirService>(ARelationDevoirService));
  return {};
}

TService::TResultat TService::AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                      Cardinal ANumeroPeriodePrincipale,
                                                      Cardinal ANumeroPeriodeSecondaire, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiDevoir()->VerifierReference(ANumeroDevoir, false);
  b.XiService()->VerifierReference(ANumeroService, false);
  b.XiPeriodeNotation()->VerifierReference(ANumeroPeriodePrincipale, false);
  b.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeSecondaire, true);
  ANumeroCree = shared::CreerArticle(Table(), [&](TypeRelationDevoirService& r) {
    r.NumeroDevoir = ANumeroDevoir;
    r.NumeroService = ANumeroService;
    r.NumeroPeriodeNotationPrincipale = ANumeroPeriodePrincipale;
    r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeSecondaire;
  });
  return {};
}

TService::TResultat TService::Modifier(Cardinal ANumeroRelationDevoirService,
                                       const mc::TypeRelationDevoirService& ARelationDevoirService) {
  shared::ModifierEnregistrement(Table(), ANumeroRelationDevoirService,
                                 LigneDe<TypeRelationDevoirService>(ARelationDevoirService));
  return {};
}

TService::TResultat TService::ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService,
                                                        Cardinal ANumeroPeriodeNotation) {
  BaseVlq(FBaseXiVlq).XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  shared::ModifierArticle(Table(), ANumeroRelationDevoirService, [&](TypeRelationDevoirService& r) {
    r.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation;
    if (r.NumeroPeriodeNotationSecondaire == ANumeroPeriodeNotation) r.NumeroPeriodeNotationSecondaire = 0;
  });
  return {};
}

TService::TResultat TService::ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService,
                                                        Cardinal ANumeroPeriodeNotation) {
  BaseVlq(FBaseXiVlq).XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, true);
  TypeRelationDevoirService r = Table().Get(ANumeroRelationDevoirService);
  if (r.NumeroPeriodeNotationPrincipale == ANumeroPeriodeNotation) return {};
  r.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation;
  Table().ModifierCS(ANumeroRelationDevoirService, r);
  return {};
}

TService::TResultat TService::ModifierNumeroService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) {
  BaseVlq(FBaseXiVlq).XiService()->VerifierReference(ANumeroService, false);
  shared::ModifierArticle(Table(), ANumeroRelationDevoirService,
                          [&](TypeRelationDevoirService& r) { r.NumeroService = ANumeroService; });
  return {};
}

TService::TResultat TService::Detruire(Cardinal ANumeroRelationDevoirService) {
  Table().VerifierReference(ANumeroRelationDevoirService, false);
  Table().DetruireCS(ANumeroRelationDevoirService);
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroRelationDevoirService) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    const TypeRelationDevoirService r = Table().Get(ANumeroRelationDevoirService);
    const as::TypeService* s = b.XiService()->Lire(r.NumeroService);
    const as::TypeDevoir* d = b.XiDevoir()->Lire(r.NumeroDevoir);
    if (s && s->NumeroClasse != 0 && d) {
      const Cardinal classe = s->NumeroClasse;
      const core::TDateTime date = d->DateDevoir;
      auto& notes = *b.XiNoteDEleve();
      core::TCardinalDynArray parties;
      for (const Cardinal n : notes.NumerosArticlesDeDevoirNumero(r.NumeroDevoir))
        if (b.RequetesEleve()->NumeroClasseDeLEleveNumeroALaDate(notes.Get(n).NumeroEleve, date) == classe)
          parties.push_back(n);
      shared::CascadeParArticle<mc::IServiceNoteDEleve>(
          *FListeProxies, parties,
          [](mc::IServiceNoteDEleve& AService, Cardinal n) { core::LeverSiErreur(AService.Supprimer(n, false)); });
      TCumulsDevoir(FBaseXiVlq, *FListeProxies).CalculerMoyenneEtEcartsDuDevoir(r.NumeroDevoir);
    }
    Table().DetruireCS(ANumeroRelationDevoirService);
  });
  return {};
}

TService::TResultat TService::SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsDevoirService,
                                               TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauRelationsDevoirService, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
