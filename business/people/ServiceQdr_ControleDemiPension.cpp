#include "business/people/ServiceQdr_ControleDemiPension.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceControleDemiPension;
using model::shared::TXiControleDemiPension;
using E = model::shared::TypeEtatAbsenceRepas;

TXiControleDemiPension* Controles() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b ? b->XiControleDemiPension() : nullptr;
}

// The meal's place in the per-meal arrays; -1 for a value that is no meal.
int Repas(TypeGenreRepasEleve AGenreRepas) {
  const int r = static_cast<int>(AGenreRepas);
  return r >= 0 && r < model::params::kNombreGenresRepasEleve ? r : -1;
}

mc::TypeGenreRepasEleve RepasContrat(TypeGenreRepasEleve AGenreRepas) {
  return static_cast<mc::TypeGenreRepasEleve>(static_cast<core::Byte>(AGenreRepas));
}

// The state entered the set or left it.
bool Entre(E AEtat, const TypeSetEtatAbsenceRepas& AAncien, const TypeSetEtatAbsenceRepas& ANouvel) {
  return !AAncien.Contient(AEtat) && ANouvel.Contient(AEtat);
}
bool Sort(E AEtat, const TypeSetEtatAbsenceRepas& AAncien, const TypeSetEtatAbsenceRepas& ANouvel) {
  return Entre(AEtat, ANouvel, AAncien);
}

}  // namespace

core::TRef<IServiceControleDemiPension> GetServiceControleDemiPension() {
  const objectdb::TListeProxiesServicesInvocables* proxies = ProxiesBaseCourante();
  if (!proxies) return {};
  try {
    return mc::GetServiceControleDemiPension(*proxies);
  } catch (...) {
    return {};  // not registered in that list
  }
}

bool ModifierNombreRepasAPreparerControle(Cardinal ANumero, Cardinal ANombre, TypeGenreRepasEleve AGenreRepas) {
  return mc::EnveloppeBooleenne<IServiceControleDemiPension>(ProxiesBaseCourante(), [&](IServiceControleDemiPension& s) {
    return s.ModifierNombreRepasAPreparerDemiPension(ANumero, ANombre, RepasContrat(AGenreRepas));
  });
}

bool ModifierNombreRepasServisControle(Cardinal ANumero, Cardinal ANombre, TypeGenreRepasEleve AGenreRepas) {
  return mc::EnveloppeBooleenne<IServiceControleDemiPension>(ProxiesBaseCourante(), [&](IServiceControleDemiPension& s) {
    return s.ModifierNombreRepasServisDemiPension(ANumero, ANombre, RepasContrat(AGenreRepas));
  });
}

bool ControleDemiPensionDeLaDate(TypeGenreRepasEleve AGenreRepas, TypeControleDemiPension& ARecord,
                                 Cardinal& ANumero, TDateTime ADate) {
  ARecord = TypeControleDemiPension{};
  ANumero = 0;
  TXiControleDemiPension* controles = Controles();
  if (!controles) return false;
  const Cardinal n = controles->NumeroArticleDeDate(ADate);
  if (n == 0) return false;
  ARecord = controles->Get(n);
  ANumero = n;
  const int r = Repas(AGenreRepas);
  return r >= 0 && (ARecord.NombreInscrits[r] != 0 || ARecord.NombreRepasAPreparer[r] != 0);
}

bool RepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  TXiControleDemiPension* controles = Controles();
  const int r = Repas(AGenreRepas);
  if (!controles || r < 0) return false;
  const Cardinal n = controles->NumeroArticleDeDate(ADate);
  return n != 0 && controles->Get(n).Verrouille[r];
}

void AjusterControleDemiPension(TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas AAncienEtat,
                                TypeSetEtatAbsenceRepas ANouvelEtat, TDateTime ADate) {
  TypeControleDemiPension controle;
  Cardinal k = 0;
  if (!ControleDemiPensionDeLaDate(AGenreRepas, controle, k, ADate)) return;
  const int r = Repas(AGenreRepas);
  const Cardinal aPreparer = controle.NombreRepasAPreparer[r];
  const Cardinal servis = controle.NombreRepasServis[r];
  // A planned absence frees a meal to prepare, until the figures are locked.
  if (!controle.Verrouille[r]) {
    if (Sort(E::EAR_Prevue, AAncienEtat, ANouvelEtat)) {
      ModifierNombreRepasAPreparerControle(k, aPreparer + 1, AGenreRepas);
    } else if (Entre(E::EAR_Prevue, AAncienEtat, ANouvelEtat) && aPreparer > 0) {
      ModifierNombreRepasAPreparerControle(k, aPreparer - 1, AGenreRepas);
    }
  }
  // What was really eaten is counted locked or not.
  if (Sort(E::EAR_Effective, AAncienEtat, ANouvelEtat)) {
    ModifierNombreRepasServisControle(k, servis + 1, AGenreRepas);
  } else if (Entre(E::EAR_Effective, AAncienEtat, ANouvelEtat) && servis > 0) {
    ModifierNombreRepasServisControle(k, servis - 1, AGenreRepas);
  }
}

bool TypeIterControleDemiPension::Initialiser(TDateTime ADate) {
  FSearch = objectdb::TypeXiSearch_{};
  TXiControleDemiPension* controles = Controles();
  if (!controles) return false;
  TypeControleDemiPension cle;
  cle.Date = ADate;
  FSearch.InitSearch(controles->IndexParDate(), &cle, 1);
  return true;
}

bool TypeIterControleDemiPension::LireCourant(TypeControleDemiPension& AArticle, Cardinal& ANumero) {
  ANumero = 0;
  if (!FSearch.FIndex || !FSearch.NextArticle(&AArticle)) return false;
  ANumero = FSearch.FNumero;
  return true;
}

}  // namespace business::people
