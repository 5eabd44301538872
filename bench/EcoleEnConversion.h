#pragma once
// A generated school with its local services, current at rank 0, read as a
// conversion from files: what the load-time corrections' benchmarks run on.
// The process context is not reset between schools: a reset puts the
// dictionary in its after-finalisation mode, where every translation reads
// it again.
#include <memory>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/CadreObjetsVlq.h"
#include "formats/product/NetBaseVlq.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ChargementBase.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace bench {

struct TEcoleEnConversion {
  explicit TEcoleEnConversion(core::Cardinal AEleves)
      : Chargement(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq")) {
    demobase::TOptionsDemo o;
    o.Graine = 7;
    o.NombreEleves = AEleves;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Base = demobase::GenererBaseDemo(o);
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Base->Xi(), &Base->Net());
    Base->Xi().SetListeProxies(Services.get());
    model::queries::TContexteBaseCourante::Recenser(Base->Xi());
    business::people::AffecterRangBaseCourante(0);
    Chargement.Convertir();
    EnCours = std::make_unique<objectdb::TNetBase::TChargementEnCours>(Base->Net(), Chargement);
    business::assessment::ModifierBaseVlq().NetBase = &Base->Net();
  }
  ~TEcoleEnConversion() {
    business::assessment::ModifierBaseVlq().NetBase = nullptr;
    EnCours.reset();
    model::queries::TContexteBaseCourante::Retirer(Base->Xi());
    business::people::AffecterRangBaseCourante(0);
    Base->Xi().SetListeProxies(nullptr);
  }
  TEcoleEnConversion(const TEcoleEnConversion&) = delete;
  TEcoleEnConversion& operator=(const TEcoleEnConversion&) = delete;
  model::queries::TBaseXiVlq& X() const { return Base->Xi(); }

  objectdb::TChargementBase Chargement;
  std::unique_ptr<demobase::TBaseDemo> Base;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  std::unique_ptr<objectdb::TNetBase::TChargementEnCours> EnCours;
};

}  // namespace bench
