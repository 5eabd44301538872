#pragma once
// The three options of an array operation over {a, missing, b}: cancelling
// on error raises and keeps b; both continuing options delete b and answer
// the missing element among the failures. No transaction encloses the loop,
// so a, done before, stays done in every case.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/Resultat.h"
#include "objectdb/ResultatOperationTableau.h"

namespace services::product::essai {

struct TCasOptionTableau {
  const char* Nom;
  objectdb::TypeOptionOperationTableau Option;
  bool Leve;          // the missing element ends the call with an error
  bool DernierGarde;  // the element after the missing one stays
};

inline auto CasOptionsTableau() {
  using OOT = objectdb::TypeOptionOperationTableau;
  return ::testing::Values(TCasOptionTableau{"Annuler", OOT::OOT_AnnulerSiErreur, true, true},
                           TCasOptionTableau{"Continuer", OOT::OOT_ContinuerSiErreur, false, false},
                           TCasOptionTableau{"ContinuerSucces", OOT::OOT_ContinuerSiErreurRetourSucces, false, false});
}

inline std::string NomCasOptionTableau(const ::testing::TestParamInfo<TCasOptionTableau>& AInfo) {
  return AInfo.param.Nom;
}

// Calls ASupprimer(option): it raises, or answers AAbsent alone among its failures.
template <class F>
void VerifierOptionTableau(const TCasOptionTableau& ACas, core::Cardinal AAbsent, F&& ASupprimer) {
  if (ACas.Leve) {
    EXPECT_ANY_THROW(ASupprimer(ACas.Option));
    return;
  }
  const core::TRef<core::IResultat> r = ASupprimer(ACas.Option);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ::testing::ElementsAre(AAbsent));
}

}  // namespace services::product::essai
