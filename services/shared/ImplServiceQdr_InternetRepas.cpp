#include "services/shared/ImplServiceQdr_InternetRepas.h"

#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeInternetAliment;
using model::shared::TypeInternetRelationRepasAliment;
using model::shared::TypeInternetRepas;

namespace {

model::shared::TXiInternetRepas& Repas(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiInternetRepas(); }
model::shared::TXiInternetAliment& Aliments(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiInternetAliment(); }
model::shared::TXiInternetRelationRepasAliment& Relations(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiInternetRelationRepasAliment();
}

// A meal's or a food's deletion: the row checked inside the transaction,
// its links deleted (the first failure raises and undoes them), then the row.
void SupprimerAvecRelations(const TServicesBaseTransactionnel& AService, objectdb::TXiClientServeur_& ATable,
                            Cardinal ANumero, const TCardinalDynArray& ARelations) {
  EnTransaction(AService, [&] {
    ATable.VerifierReference(ANumero, false);
    Cascade<mc::IServiceInternetRelationRepasAliment>(*AService.ListeProxies(), ARelations,
                                                      [](auto& s, const TCardinalDynArray& t) {
                                                        LeverSiErreur(s.SupprimerTableauRelationAlimentDuRepas(t, kAnnulerSiErreur));
                                                      });
    ATable.DetruireCS(ANumero);
  });
}

}  // namespace

// --- meals

TServiceInternetRepas::TRes TServiceInternetRepas::CreerSurModele(const mc::TypeInternetRepas& AInternetRepas,
                                                                  Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Repas(FBaseXiQDR), LigneQdrDe<TypeInternetRepas>(AInternetRepas));
  return {};
}

TServiceInternetRepas::TRes TServiceInternetRepas::Creer(core::TDateTime ADate, const String& ANom, bool APublie,
                                                         Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Repas(FBaseXiQDR), [&](TypeInternetRepas& r) {
    r.Date = ADate;
    r.Nom = core::TypeChaineCourte150(ANom);
    r.Publie = APublie;
  });
  return {};
}

TServiceInternetRepas::TRes TServiceInternetRepas::ModifierDate(Cardinal ANumero, core::TDateTime ADate) {
  ModifierArticle(Repas(FBaseXiQDR), ANumero, [&](TypeInternetRepas& r) { r.Date = ADate; });
  return {};
}

TServiceInternetRepas::TRes TServiceInternetRepas::ModifierNom(Cardinal ANumero, const String& ANom) {
  ModifierArticle(Repas(FBaseXiQDR), ANumero, [&](TypeInternetRepas& r) { r.Nom = core::TypeChaineCourte150(ANom); });
  return {};
}

TServiceInternetRepas::TRes TServiceInternetRepas::ModifierPublie(Cardinal ANumero, bool APublie) {
  ModifierArticle(Repas(FBaseXiQDR), ANumero, [&](TypeInternetRepas& r) { r.Publie = APublie; });
  return {};
}

TServiceInternetRepas::TRes TServiceInternetRepas::Supprimer(Cardinal ANumero) {
  SupprimerAvecRelations(*this, Repas(FBaseXiQDR), ANumero,
                         Relations(FBaseXiQDR).NumerosArticlesDInternetRepasNumero(ANumero));
  return {};
}

// --- foods

TServiceInternetAliment::TRes TServiceInternetAliment::CreerSurModele(const mc::TypeInternetAliment& AInternetAliment,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Aliments(FBaseXiQDR), LigneQdrDe<TypeInternetAliment>(AInternetAliment));
  return {};
}

TServiceInternetAliment::TRes TServiceInternetAliment::Creer(const String& ANom, mc::TypeGenrePlat APlat,
                                                             Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Aliments(FBaseXiQDR), [&](TypeInternetAliment& a) {
    a.Nom = core::TypeChaineCourte100(ANom);
    a.Plat = Enumere<model::shared::TypeGenrePlat>(APlat);
  });
  return {};
}

TServiceInternetAliment::TRes TServiceInternetAliment::ModifierNom(Cardinal ANumero, const String& ANom) {
  ModifierArticle(Aliments(FBaseXiQDR), ANumero,
                  [&](TypeInternetAliment& a) { a.Nom = core::TypeChaineCourte100(ANom); });
  return {};
}

TServiceInternetAliment::TRes TServiceInternetAliment::Supprimer(Cardinal ANumero) {
  SupprimerAvecRelations(*this, Aliments(FBaseXiQDR), ANumero,
                         Relations(FBaseXiQDR).NumerosArticlesDInternetAlimentNumero(ANumero));
  return {};
}

// --- the links

TServiceInternetRelationRepasAliment::TRes TServiceInternetRelationRepasAliment::CreerSurModele(
    const mc::TypeInternetRelationRepasAliment& AInternetRelationRepasAliment, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Relations(FBaseXiQDR),
                                       LigneQdrDe<TypeInternetRelationRepasAliment>(AInternetRelationRepasAliment));
  return {};
}

TServiceInternetRelationRepasAliment::TRes TServiceInternetRelationRepasAliment::AjouterRelationAlimentAuRepas(
    Cardinal ANumeroInternetAliment, Cardinal ANumeroInternetRepas, Cardinal& ANumeroCree) {
  Aliments(FBaseXiQDR).VerifierReference(ANumeroInternetAliment, false);
  Repas(FBaseXiQDR).VerifierReference(ANumeroInternetRepas, false);
  ANumeroCree = CreerArticle(Relations(FBaseXiQDR), [&](TypeInternetRelationRepasAliment& r) {
    r.NumeroInternetAliment = ANumeroInternetAliment;
    r.NumeroInternetRepas = ANumeroInternetRepas;
  });
  return {};
}

TServiceInternetRelationRepasAliment::TRes TServiceInternetRelationRepasAliment::AjouterTableauRelationAlimentAuRepas(
    const core::TCardinalDynArray& ATableauInternetAliments, Cardinal ANumeroInternetRepas,
    objectdb::TypeOptionOperationTableau AOption) {
  return OperationTableau(TypeResultatTableau::Creation, &Relations(FBaseXiQDR), ATableauInternetAliments, AOption,
                          [&](Cardinal aliment) {
                            Cardinal cree = 0;
                            return AjouterRelationAlimentAuRepas(aliment, ANumeroInternetRepas, cree);
                          });
}

TServiceInternetRelationRepasAliment::TRes TServiceInternetRelationRepasAliment::Supprimer(Cardinal ANumero) {
  auto& relations = Relations(FBaseXiQDR);
  relations.VerifierReference(ANumero, false);
  relations.DetruireCS(ANumero);
  return {};
}

TServiceInternetRelationRepasAliment::TRes TServiceInternetRelationRepasAliment::SupprimerTableauRelationAlimentDuRepas(
    const core::TCardinalDynArray& ATableauRelations, objectdb::TypeOptionOperationTableau AOption) {
  return SupprimerTableau(Relations(FBaseXiQDR), ATableauRelations, AOption, [this](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
