#include "services/product/ImplServiceVlq_LibelleHeure.h"

#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_libelle_heure_test {
namespace {

namespace mp = model::params;
using P = mp::TypePositionPlage;

class LibelleHeure : public ServicesParametres {
 protected:
  LibelleHeure() { Enregistre(C.Base->ParametresLibelleHeure()); }
  String Libelle(P APosition, Cardinal APlace) {
    return C.Base->ParametresLibelleHeure()->LibelleHeures()[static_cast<size_t>(APosition)][APlace].StrHeure.VersChaine();
  }
  core::TRef<mc::IServiceLibelleHeure> Service = S<mc::IServiceLibelleHeure>();
};

TEST_F(LibelleHeure, TheTableSetsStartThenEndOfEachPlaceInOrder) {
  Service->ModifierTableauHoraire({3, 4}, {u"08h00", u"09h00"}, {u"08h55", u"09h55"});
  EXPECT_EQ(Libelle(P::H_Debut, 3), u"08h00");
  EXPECT_EQ(Libelle(P::H_Fin, 3), u"08h55");
  EXPECT_EQ(Libelle(P::H_Debut, 4), u"09h00");
  EXPECT_EQ(Libelle(P::H_Fin, 4), u"09h55");
  ASSERT_EQ(Envois().size(), 4u);
  for (const auto& e : Envois()) EXPECT_EQ(e.Methode, 0);
}

TEST_F(LibelleHeure, EmptyArraysChangeNothingAndShortLabelArraysAreRefusedBeforeAnyChange) {
  Service->ModifierTableauHoraire({}, {}, {});
  EXPECT_TRUE(Envois().empty());
  const String avant = Libelle(P::H_Debut, 3);
  EXPECT_THROW(Service->ModifierTableauHoraire({3, 4}, {u"08h00", u"09h00"}, {u"08h55"}), core::EResultat);
  EXPECT_THROW(Service->ModifierTableauHoraire({3}, {}, {u"08h55"}), core::EResultat);
  EXPECT_EQ(Libelle(P::H_Debut, 3), avant);
  EXPECT_TRUE(Envois().empty());
}

TEST_F(LibelleHeure, ASingleCellOperationChangesItsCellAndAnUnknownPositionIsRefused) {
  Service->ModifierStrHeure(static_cast<mc::TypePositionPlage>(1), 2, u"10h00");
  EXPECT_EQ(Libelle(P::H_Fin, 2), u"10h00");
  EXPECT_THROW(Service->ModifierStrHeure(static_cast<mc::TypePositionPlage>(2), 2, u"x"), core::EResultat);
  ASSERT_EQ(Envois().size(), 1u);
  EXPECT_EQ(model::params::essai::Noms(Envois()[0]), (std::vector<String>{u"POS", u"PLA", u"CH"}));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_libelle_heure_test
