#pragma once
// The parameter services over a product base: the ten services created in a
// list, each set of the base over a persistence that records its commands
// (model/params' test double), and the letter and SMS templates stored.
#include <gtest/gtest.h>

#include <functional>

#include "model/params/EssaiParametres_test.h"
#include "services/product/ImplServiceVlq_LibelleHeure.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"
#include "services/product/ImplServiceVlq_ParametresBrevet.h"
#include "services/product/ImplServiceVlq_ParametresConfiguration.h"
#include "services/product/ImplServiceVlq_ParametresExport.h"
#include "services/product/ImplServiceVlq_ParametresIdentite.h"
#include "services/product/ImplServiceVlq_ParametresImpression.h"
#include "services/product/ImplServiceVlq_ParametresNotation.h"
#include "services/product/ImplServiceVlq_ParametresPropriete.h"
#include "services/product/ImplServiceVlq_ParametresZkt.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace mc = model::contracts;

class ServicesParametres : public ::testing::Test {
 protected:
  ServicesParametres();
  ~ServicesParametres() override;
  template <class I>
  core::TRef<I> S() {
    return mc::Acceder<I>(C.Liste);
  }
  // The set records its commands from now on.
  template <class P>
  P& Enregistre(P* ASet) {
    ASet->SetPersistance(&P_);
    return *ASet;
  }
  const std::vector<model::params::essai::TEnvoi>& Envois() const { return P_.Envois; }

  TCoteVlq C;
  model::params::essai::TPersistanceEssai P_;
};

}  // namespace services::product::essai
