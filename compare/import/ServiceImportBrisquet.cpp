#include "compare/import/ServiceImportBrisquet.h"

#include "compare/import/ImportBrisquet.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/RegistresServicesVlq.h"

namespace compare::import {

core::TRef<core::IResultat> TServiceImportBrisquet::Importer(
    core::TFluxSerialisable* AStreamBaseBrisquet, bool& AReussi,
    core::TPossede<model::contracts::TVlqInfosFusionClient>& AInfosFusionClient) {
  core::TRef<core::IResultat> resultat;
  AReussi = false;
  AInfosFusionClient.reset();
  const core::TRef<objectdb::ITransactionBase> transaction = CreerTransaction(false);
  try {
    if (!AStreamBaseBrisquet || !FNetBase) throw core::EResultat(core::String(u"Aucune base Brisquet transmise"));
    // The business objects the importers call read the current base.
    services::product::TBaseCouranteDuService courante(FBaseXiVlq);
    TImportBrisquet import(*FNetBase);
    import.Importer(*AStreamBaseBrisquet);
    resultat = import.Resultat();
    // A warning first does not hide an error further down the report.
    AReussi = !ContientErreur(resultat);
    if (transaction) {
      if (AReussi) transaction->Commit();
      else transaction->Rollback();
    }
    AInfosFusionClient = core::Creer<model::contracts::TVlqInfosFusionClient>(import.InfosFusion());
  } catch (const std::exception&) {
    if (transaction) transaction->Rollback();
    AReussi = false;
    AInfosFusionClient.reset();
  }
  return resultat;
}

void InstallerServiceImportBrisquet() {
  services::product::InstallerCreateurServiceImportBrisquet(&services::shared::Creer<TServiceImportBrisquet>);
}

}  // namespace compare::import
