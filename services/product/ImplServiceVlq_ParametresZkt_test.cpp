#include "services/product/ImplServiceVlq_ParametresZkt.h"

#include "model/params/ParametresVLQ_Zkt.h"
#include "services/product/ImplServiceVlq_ParametresEssai_test.h"

namespace services::product::essai::impl_service_vlq_parametres_zkt_test {
namespace {

namespace mp = model::params;

class ParametresZkt : public ServicesParametres {
 protected:
  ParametresZkt() { Enregistre(C.Base->ParametresZkt()); }
  const mp::TParametresZkt& Z() { return *C.Base->ParametresZkt(); }
  core::TRef<mc::IServiceParametresZkt> Service = S<mc::IServiceParametresZkt>();
};

TEST_F(ParametresZkt, AWeekOfTheTableChangesAloneAndOutsideOneToFiftyTwoIsRefused) {
  const mp::TypeTablePeriode avant = Z().TablePeriodeNotation();
  Service->ModifierTablePeriode(52, !avant[51]);
  mp::TypeTablePeriode attendu = avant;
  attendu[51] = !avant[51];
  EXPECT_EQ(Z().TablePeriodeNotation(), attendu);
  ASSERT_EQ(Envois().size(), 1u);
  EXPECT_EQ(Envois()[0].Methode, 4);
  for (const Cardinal semaine : {0u, 53u}) {
    SCOPED_TRACE(semaine);
    EXPECT_THROW(Service->ModifierTablePeriode(semaine, true), core::EResultat);
  }
  EXPECT_EQ(Z().TablePeriodeNotation(), attendu);
  EXPECT_EQ(Envois().size(), 1u);
}

TEST_F(ParametresZkt, EachOperationChangesOnlyItsMemberOfTheReadingSettings) {
  const mp::TypeParametresLectureAutoZkT avant = Z().ParametresLectureAutoZkT();
  const auto msg = mp::TypeMessageAlerteImportAutoZkT::MessageIA_PasDeCours;
  const core::Byte octet = static_cast<core::Byte>(msg);
  const struct {
    const char* Cas;
    std::function<void(mc::IServiceParametresZkt&)> Appel;
    std::function<void(mp::TypeParametresLectureAutoZkT&)> Attendu;
  } cas[] = {
      {"frequency", [](auto& s) { s.ModifierFrequenceDActivation(static_cast<mc::TypeFrequenceDActivation>(2)); },
       [](auto& p) { p.FrequenceDActivation = mp::TypeFrequenceDActivation::FA_NHeure; }},
      {"hour", [](auto& s) { s.ModifierHeureImport(0.75); }, [](auto& p) { p.HeureImport = 0.75; }},
      {"interval", [](auto& s) { s.ModifierIntervalleDImport(9); }, [](auto& p) { p.IntervalleDImport = 9; }},
      {"folder, kept as given", [](auto& s) { s.ModifierRepertoireDeLecture(u"..\\ailleurs\\"); },
       [](auto& p) { p.RepertoireDeLecture = u"..\\ailleurs\\"; }},
      {"generation 6", [](auto& s) { s.ModifierDateGenerationZkT(44000.5, 6); },
       [](auto& p) { p.DateGenerationZkT[6] = 44000.5; }},
      {"next import", [](auto& s) { s.ModifierDateTimeProchainImportAutoZkT(44001); },
       [](auto& p) { p.DateTimeProchainImportAutoZkT = 44001; }},
      {"message added",
       [&](auto& s) { s.AjouterMessageDAlerteImportAutoZkT(*reinterpret_cast<const mc::TypeMessageAlerteImportAutoZkT*>(&octet)); },
       [&](auto& p) { p.MessagesDAlerte.Inclure(msg); }},
      {"import from", [](auto& s) { s.ModifierImportAutomatiqueDe(static_cast<mc::TypeImportAutomatique>(1)); },
       [](auto& p) { p.ImportAutomatiqueDe = mp::TypeImportAutomatique::TI_Zq; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    C.Base->ParametresZkt()->SetParametresLectureAutoZkT(avant);
    c.Appel(*Service);
    mp::TypeParametresLectureAutoZkT attendu = avant;
    c.Attendu(attendu);
    EXPECT_EQ(Z().ParametresLectureAutoZkT(), attendu);
    EXPECT_EQ(Envois().back().Methode, 5);
  }
  Service->ViderMessagesDAlerteImportAutoZkT();
  EXPECT_TRUE(Z().ParametresLectureAutoZkT().MessagesDAlerte == mp::TypeEnsembleMessagesDAlerte{});
}

TEST_F(ParametresZkt, OutOfRangeEntriesAreRefusedAndChangeNothing) {
  const mp::TypeParametresLectureAutoZkT avant = Z().ParametresLectureAutoZkT();
  const core::Byte horsMessage = 14;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"generation 7", [&] { Service->ModifierDateGenerationZkT(1, 7); }},
      {"frequency 4", [&] { Service->ModifierFrequenceDActivation(static_cast<mc::TypeFrequenceDActivation>(4)); }},
      {"import 2", [&] { Service->ModifierImportAutomatiqueDe(static_cast<mc::TypeImportAutomatique>(2)); }},
      {"message 14",
       [&] {
         Service->AjouterMessageDAlerteImportAutoZkT(*reinterpret_cast<const mc::TypeMessageAlerteImportAutoZkT*>(&horsMessage));
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_THROW(c.Appel(), core::EResultat);
  }
  EXPECT_EQ(Z().ParametresLectureAutoZkT(), avant);
  EXPECT_TRUE(Envois().empty());
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_parametres_zkt_test
