#include "services/product/ImplServiceVlq_Appreciation.h"

#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Classe.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace ma = model::assessment;
using model::shared::TypeEvolution;

namespace {
ma::TXiAppreciation& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAppreciation(); }

TypeEvolution EvolutionDuTexte(const core::String& ATexte) {
  if (ATexte == u"+") return TypeEvolution::Hausse;
  if (ATexte == u"=") return TypeEvolution::sTable;
  if (ATexte == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}
}  // namespace

TServiceAppreciation::TResultat TServiceAppreciation::CreerSurModele(const mc::TypeAppreciation& AAppreciation,
                                                                     Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<ma::TypeAppreciation>(AAppreciation));
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                            Cardinal ANumeroService, Cardinal ARangAppreciation,
                                                            Cardinal ANumeroPeriodeNotation,
                                                            const core::String& AIntitule, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  b.XiEleve()->VerifierReference(ANumeroEleve, true);
  b.XiService()->VerifierReference(ANumeroService, true);
  b.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](ma::TypeAppreciation& a) {
    a.NumeroEleve = ANumeroEleve;
    a.NumeroClasse = ANumeroClasse;
    a.NumeroService = ANumeroService;
    a.Rang = ARangAppreciation;
    a.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    if (ARangAppreciation == kRangAppreciationEvolution)
      a.Evolution = EvolutionDuTexte(AIntitule);
    else
      a.Intitule = AIntitule;
  });
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::Modifier(Cardinal ANumeroAppreciation,
                                                               const mc::TypeAppreciation& AAppreciation) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAppreciation, LigneDe<ma::TypeAppreciation>(AAppreciation));
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::ModifierIntitule(Cardinal ANumeroAppreciation,
                                                                       const core::String& AIntitule) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAppreciation, [&](ma::TypeAppreciation& a) { a.Intitule = AIntitule; });
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::ModifierEvolution(Cardinal ANumeroAppreciation,
                                                                        mc::TypeEvolution AEvolution) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAppreciation,
                          [&](ma::TypeAppreciation& a) { a.Evolution = shared::Enumere<TypeEvolution>(AEvolution); });
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::Supprimer(Cardinal ANumeroAppreciation) {
  auto& table = Table(FBaseXiVlq);
  table.VerifierReference(ANumeroAppreciation, false);
  table.DetruireCS(ANumeroAppreciation);
  return {};
}

TServiceAppreciation::TResultat TServiceAppreciation::SupprimerTableau(const core::TCardinalDynArray& ATableauAppreciations,
                                                                       TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAppreciations, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
