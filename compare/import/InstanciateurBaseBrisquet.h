#pragma once
// The base factory of the teacher base an import reads: the pair of a rank
// is a product in-memory base and a TVlqNetBaseAuxiliaire over it (the
// product's control class with parameters, the application's events
// manager, this factory as the base's personalisation), whose file locks
// are handled silently, with the product's local services over the pair
// (and the plain external-files service over its own table) and the teacher
// edition's readers. Its external files take the product's folders, for the
// identifier the teacher base holds. It makes no serialisation context, and
// the base it makes, never of rank 0, is never published.
//
// Ownership: the base list holds the factory by a counted reference for as
// long as the pair stays; the factory owns the lock handler it gives the base.
#include "app/ListeNetBases.h"
#include "compare/import/VlqGestionnaireResultatVerrouillageFichierAuxiliaire.h"

namespace compare::import {

class TInstanciateurClientServeurBaseBrisquet : public app::TCustomInstanciateurBase,
                                               public objectdb::IPersonnalisationNetBase {
 public:
  void InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                      app::TNetBaseDetenue& ANetBase) override;
  // The local registry of the product's services over the pair.
  void ApresInstanciation(objectdb::TNetBase& ANetBase) override;
  core::TRef<objectdb::IListeNetFormatterClass> GetListeNetFormatterClass() override;
  void SurOuvertureBase(objectdb::TNetBase& ANetBase) override { app::TCustomInstanciateurBase::SurOuvertureBase(ANetBase); }
  void SurChargementDepuisStream(objectdb::TNetBase& ANetBase) override {
    app::TCustomInstanciateurBase::SurChargementDepuisStream(ANetBase);
  }
  void SurFermetureBase(objectdb::TNetBase& ANetBase) override { app::TCustomInstanciateurBase::SurFermetureBase(ANetBase); }

 private:
  TGestionnaireResultatVerrouillageFichierAuxiliaire FGestionnaireVerrouillage;
  core::TRef<objectdb::IListeNetFormatterClass> FListeFormatters;
};

}  // namespace compare::import
