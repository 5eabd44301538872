#include "services/shared/ImplServiceQdr_ControleDemiPension.h"

#include "model/shared/TableQdr_ControleDemiPension.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeControleDemiPension;
using TService = TServiceControleDemiPension;

namespace {

model::shared::TXiControleDemiPension& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiControleDemiPension(); }

// The meal's place in the per-meal arrays; anything else would write past them.
std::size_t Repas(TService::G AGenreRepas) {
  const auto r = static_cast<std::size_t>(AGenreRepas);
  if (r >= static_cast<std::size_t>(model::params::kNombreGenresRepasEleve))
    throw core::EResultat(u"Genre de repas inconnu");
  return r;
}

// Reads the row, sets the meal's entries, writes it back.
template <class F>
void ModifierRepas(objectdb::TBaseXi* ABase, Cardinal ANumero, TService::G AGenreRepas, F&& AChanger) {
  const std::size_t r = Repas(AGenreRepas);
  ModifierArticle(Table(ABase), ANumero, [&](TypeControleDemiPension& c) { AChanger(c, r); });
}

void ModifierCompte(objectdb::TBaseXi* ABase, Cardinal ANumero, TService::G AGenreRepas, Cardinal ANombre,
                    model::shared::TypeTableauCardinalGenreRepasEleve TypeControleDemiPension::*AChamp) {
  ModifierRepas(ABase, ANumero, AGenreRepas, [&](TypeControleDemiPension& c, std::size_t r) { (c.*AChamp)[r] = ANombre; });
}

}  // namespace

TService::TRes TService::Creer(core::TDateTime ADate, core::TDateTime AHeure, bool AVerrouille, G AGenreRepas,
                               Cardinal ANbrInscrits, Cardinal ANbrAPreparer, Cardinal ANbrAPreparerSup,
                               Cardinal ANbrServis, Cardinal ANbrServisSup, Cardinal& ANumeroCree) {
  const std::size_t r = Repas(AGenreRepas);
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeControleDemiPension& c) {
    c.Date = ADate;
    c.Heure = AHeure;
    c.Verrouille[r] = AVerrouille;
    c.NombreInscrits[r] = ANbrInscrits;
    c.NombreRepasAPreparer[r] = ANbrAPreparer;
    c.NombreRepasAPreparerSup[r] = ANbrAPreparerSup;
    c.NombreRepasServis[r] = ANbrServis;
    c.NombreRepasServisSup[r] = ANbrServisSup;
  });
  return {};
}

TService::TRes TService::Modifier(Cardinal ANumeroControleDemiPension, G AGenreRepas, Cardinal ANbrInscrits,
                                  Cardinal ANbrAbsents, Cardinal ANbrAPreparer, Cardinal ANbrServis,
                                  Cardinal ANbrServisSup) {
  ModifierRepas(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, [&](TypeControleDemiPension& c, std::size_t r) {
    c.NombreInscrits[r] = ANbrInscrits;
    c.NombreAbsentsPrevus[r] = ANbrAbsents;
    c.NombreRepasAPreparer[r] = ANbrAPreparer;
    c.NombreRepasServis[r] = ANbrServis;
    c.NombreRepasServisSup[r] = ANbrServisSup;
  });
  return {};
}

TService::TRes TService::ModifierNombreRepasAPreparerDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                                 G AGenreRepas) {
  ModifierCompte(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, ANombre, &TypeControleDemiPension::NombreRepasAPreparer);
  return {};
}

TService::TRes TService::ModifierNombreRepasAPreparerSupDemiPension(Cardinal ANumeroControleDemiPension,
                                                                    Cardinal ANombre, G AGenreRepas) {
  ModifierCompte(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, ANombre,
                 &TypeControleDemiPension::NombreRepasAPreparerSup);
  return {};
}

TService::TRes TService::ModifierNombreRepasServisDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                              G AGenreRepas) {
  ModifierCompte(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, ANombre, &TypeControleDemiPension::NombreRepasServis);
  return {};
}

TService::TRes TService::ModifierNombreRepasServisSupDemiPension(Cardinal ANumeroControleDemiPension, Cardinal ANombre,
                                                                 G AGenreRepas) {
  ModifierCompte(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, ANombre,
                 &TypeControleDemiPension::NombreRepasServisSup);
  return {};
}

TService::TRes TService::ModifierVerrouillageDemiPension(Cardinal ANumeroControleDemiPension, bool AVerrouille,
                                                         G AGenreRepas, core::TDateTime AHeure, Cardinal ANbrInscrits,
                                                         Cardinal ANbrAPreparer, Cardinal ANbrServis) {
  ModifierRepas(FBaseXiQDR, ANumeroControleDemiPension, AGenreRepas, [&](TypeControleDemiPension& c, std::size_t r) {
    c.Verrouille[r] = AVerrouille;
    c.NombreInscrits[r] = ANbrInscrits;
    c.NombreRepasAPreparer[r] = ANbrAPreparer;
    c.NombreRepasServis[r] = ANbrServis;
    c.Heure = AHeure;
  });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroControleDemiPension) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroControleDemiPension, false);
  table.DetruireCS(ANumeroControleDemiPension);
  return {};
}

}  // namespace services::shared
