#include "services/shared/ImplServiceQdr_Ponderation.h"

#include "model/shared/TableQdr_Ponderation.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypePonderation;
using TService = TServicePonderation;

namespace {

model::shared::TXiPonderation& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiPonderation(); }

// Raised before anything is written: the row stays as it was.
void VerifierDenominateur(const TypePonderation& APonderation) {
  if (APonderation.Denominateur == 0) LeverResultat<TResultatBaseModificationElementImpossible>();
}

// The modifiable row read, changed, checked and written back.
template <class F>
void ModifierRatio(model::shared::TXiPonderation& ATable, Cardinal ANumero, F&& AChanger) {
  TServicesBase::VerifierModifiable(ATable, ANumero);
  TypePonderation p = ATable.Get(ANumero);
  AChanger(p);
  VerifierDenominateur(p);
  ATable.ModifierCS(ANumero, p);
}

}  // namespace

void TService::CreerSurModele(const mc::TypePonderation& APonderation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypePonderation>(APonderation));
}

void TService::Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypePonderation& p) {
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
    p.DepuisSTSWEB = ADepuisSTSWEB;
  });
}

void TService::ModifierNumerateur(Cardinal ANumeroPonderation, double ANumerateur) {
  ModifierRatio(Table(FBaseXiQDR), ANumeroPonderation, [&](TypePonderation& p) { p.Numerateur = ANumerateur; });
}

void TService::ModifierDenominateur(Cardinal ANumeroPonderation, double ADenominateur) {
  ModifierRatio(Table(FBaseXiQDR), ANumeroPonderation, [&](TypePonderation& p) {
    if (ADenominateur == 0) LeverResultat<TResultatBaseModificationElementImpossible>();
    p.Denominateur = ADenominateur;
  });
}

void TService::ModifierDepuisSTSWEB(Cardinal ANumeroPonderation, bool ADepuisSTSWEB) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroPonderation, [&](TypePonderation& p) { p.DepuisSTSWEB = ADepuisSTSWEB; });
}

TService::TRes TService::ModifierDepuisSTSWEBTableau(const TNumeros& ATableauPonderations, bool ADepuisSTSWEB,
                                                     TOption AOption) {
  // The single operation returns nothing: only failures are recorded.
  auto partiel = NouveauResultatTableau(TypeResultatTableau::Modification, &Table(FBaseXiQDR));
  const TNumeros ponderations = ATableauPonderations;
  for (const Cardinal n : ponderations) {
    try {
      ModifierDepuisSTSWEB(n, ADepuisSTSWEB);
    } catch (const core::EResultat& e) {
      partiel->TraiterException(e, n, AOption);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, n, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}

void TService::ModifierNumerateurDenominateur(Cardinal ANumeroPonderation, double ANumerateur, double ADenominateur) {
  ModifierRatio(Table(FBaseXiQDR), ANumeroPonderation, [&](TypePonderation& p) {
    if (ADenominateur == 0) LeverResultat<TResultatBaseModificationElementImpossible>();
    p.Numerateur = ANumerateur;
    p.Denominateur = ADenominateur;
  });
}

void TService::Supprimer(Cardinal ANumeroPonderation) {
  SupprimerArticle(*this, Table(FBaseXiQDR), ANumeroPonderation, [] {});
}

}  // namespace services::shared
