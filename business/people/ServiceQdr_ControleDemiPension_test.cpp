// The half-board check's look-ups, the adjustment of its counts after a
// student's meal states change (through a service double that changes the
// row as the database server would), the search cursor, and the
// boarding-absence deletion wrapper.
#include "business/people/ServiceQdr_ControleDemiPension.h"

#include <gmock/gmock.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/ServiceVlq_AbsenceInternat.h"

namespace business::people::essai::service_qdr_controle_demi_pension_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using business::assessment::essai::kReponses;
using E = model::shared::TypeEtatAbsenceRepas;
using G = model::params::TypeGenreRepasEleve;
using TOption = objectdb::TypeOptionOperationTableau;
using TRes = core::TRef<core::IResultat>;
namespace mc = model::contracts;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Notes the count changes ("APreparer row count meal", "Servis ...") and
// carries them out on the check table when its answer is a success.
class TServiceControleEssai : public core::TObjetInterfacable, public virtual mc::IServiceControleDemiPension {
 public:
  explicit TServiceControleEssai(model::shared::TXiControleDemiPension* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  TRes ModifierNombreRepasAPreparerDemiPension(Cardinal ANumero, Cardinal ANombre, mc::TypeGenreRepasEleve AGenre) override {
    return Changer("APreparer", ANumero, ANombre, AGenre, &TypeControleDemiPension::NombreRepasAPreparer);
  }
  TRes ModifierNombreRepasServisDemiPension(Cardinal ANumero, Cardinal ANombre, mc::TypeGenreRepasEleve AGenre) override {
    return Changer("Servis", ANumero, ANombre, AGenre, &TypeControleDemiPension::NombreRepasServis);
  }
  TRes Creer(TDateTime, TDateTime, bool, mc::TypeGenreRepasEleve, Cardinal, Cardinal, Cardinal, Cardinal, Cardinal,
             Cardinal&) override { return {}; }
  TRes Modifier(Cardinal, mc::TypeGenreRepasEleve, Cardinal, Cardinal, Cardinal, Cardinal, Cardinal) override { return {}; }
  TRes ModifierNombreRepasAPreparerSupDemiPension(Cardinal, Cardinal, mc::TypeGenreRepasEleve) override { return {}; }
  TRes ModifierNombreRepasServisSupDemiPension(Cardinal, Cardinal, mc::TypeGenreRepasEleve) override { return {}; }
  TRes ModifierVerrouillageDemiPension(Cardinal, bool, mc::TypeGenreRepasEleve, TDateTime, Cardinal, Cardinal,
                                       Cardinal) override { return {}; }
  TRes Supprimer(Cardinal) override { return {}; }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceControleDemiPension>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  model::shared::TXiControleDemiPension* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

 private:
  TRes Changer(const char* AQuoi, Cardinal ANumero, Cardinal ANombre, mc::TypeGenreRepasEleve AGenre,
               model::shared::TypeTableauCardinalGenreRepasEleve TypeControleDemiPension::*AChamp) {
    const int repas = static_cast<int>(AGenre);
    Appels.push_back(std::string(AQuoi) + " " + std::to_string(ANumero) + " " + std::to_string(ANombre) + " " +
                     std::to_string(repas));
    return RepondreEtAppliquer(Reponse, [&] {
      TypeControleDemiPension c = Table->Get(ANumero);
      (c.*AChamp)[repas] = ANombre;
      Table->ModifierCS(ANumero, c);
    });
  }
};

// Notes the array deletions (count and whether it goes on past an error).
class TServiceAbsencesInternatEssai : public core::TObjetInterfacable, public virtual mc::IServiceAbsenceInternat {
 public:
  TServiceAbsencesInternatEssai() : core::TObjetInterfacable(true) {}
  TRes SupprimerTableau(const TCardinalDynArray& ATableau, TOption AOption) override {
    Appels.push_back(std::to_string(ATableau.size()) + " " + std::to_string(AOption == TOption::OOT_ContinuerSiErreur));
    return business::assessment::essai::Repondre(Reponse);
  }
  TRes Creer(Cardinal, TDateTime, TDateTime, Cardinal, Cardinal&) override { return {}; }
  TRes ModifierDateDebut(Cardinal, TDateTime) override { return {}; }
  TRes ModifierDateFin(Cardinal, TDateTime) override { return {}; }
  TRes ModifierMotif(Cardinal, Cardinal) override { return {}; }
  TRes ModifierMotifTableau(const TCardinalDynArray&, Cardinal, TOption) override { return {}; }
  TRes ModifierReglement(Cardinal, bool) override { return {}; }
  TRes ModifierDateEcheance(Cardinal, TDateTime) override { return {}; }
  TRes ModifierLettreType(Cardinal, Cardinal) override { return {}; }
  TRes ModifierSMSType(Cardinal, Cardinal) override { return {}; }
  TRes ModifierSelection(Cardinal, bool) override { return {}; }
  TRes ModifierSMSSelection(Cardinal, bool) override { return {}; }
  TRes ModifierReglementTableau(const TCardinalDynArray&, bool, TOption) override { return {}; }
  TRes ModifierSelectionTableau(const TCardinalDynArray&, bool, TOption) override { return {}; }
  TRes ModifierSMSSelectionTableau(const TCardinalDynArray&, bool, TOption) override { return {}; }
  TRes ModifierDateEcheanceTableau(const TCardinalDynArray&, TDateTime, TOption) override { return {}; }
  TRes ModifierLettreTypeTableau(const TCardinalDynArray&, Cardinal, TOption) override { return {}; }
  TRes ModifierSMSTypeTableau(const TCardinalDynArray&, Cardinal, TOption) override { return {}; }
  TRes Supprimer(Cardinal) override { return {}; }
  TRes ConvertirAbsencesInternatSuivantJoursOuvresEtFeries() override { return {}; }

  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAbsenceInternat>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;
};
#pragma GCC diagnostic pop

class ControleDemiPension : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Controle = core::CreerRef<TServiceControleEssai>(Base->XiControleDemiPension());
    Internat = core::CreerRef<TServiceAbsencesInternatEssai>();
    Proxies.Ajouter<mc::IServiceControleDemiPension>(static_cast<core::IInterface*>(Controle.Get()));
    Proxies.Ajouter<mc::IServiceAbsenceInternat>(static_cast<core::IInterface*>(Internat.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  // A check of the date whose lunch has 100 registered, AAPreparer meals to
  // prepare and AServis served; the dinner has nothing.
  Cardinal Controle1(TDateTime ADate, Cardinal AAPreparer, Cardinal AServis, bool AVerrouille = false) {
    return Ligne(Base->XiControleDemiPension(), [&](TypeControleDemiPension& c) {
      c.Date = ADate;
      c.NombreInscrits[0] = 100;
      c.NombreRepasAPreparer[0] = AAPreparer;
      c.NombreRepasServis[0] = AServis;
      c.Verrouille[0] = AVerrouille;
    });
  }
  TypeControleDemiPension Lu(Cardinal ANumero) { return Base->XiControleDemiPension()->Get(ANumero); }

  core::TRef<TServiceControleEssai> Controle;
  core::TRef<TServiceAbsencesInternatEssai> Internat;
  TProxiesEssai Proxies;
  const TDateTime Jour = D(2026, 10, 5);
};

TEST_F(ControleDemiPension, ADatesCheckCountsForAMealWithRegisteredOrMealsToPrepare) {
  TypeControleDemiPension lu;
  lu.Date = 1;
  Cardinal numero = 99;
  EXPECT_FALSE(ControleDemiPensionDeLaDate(G::RepasMidi, lu, numero, Jour)) << "no check at all";
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(lu.Date, 0);

  const Cardinal n = Ligne(Base->XiControleDemiPension(), [&](TypeControleDemiPension& c) {
    c.Date = Jour;
    c.NombreRepasAPreparer[1] = 30;  // dinner only, nobody registered
    c.NombreRepasServis[0] = 12;
    c.Verrouille[1] = true;
  });
  EXPECT_FALSE(ControleDemiPensionDeLaDate(G::RepasMidi, lu, numero, Jour)) << "the lunch counts nothing";
  EXPECT_EQ(lu.NombreRepasServis[0], 12u) << "the row is given all the same";
  EXPECT_TRUE(ControleDemiPensionDeLaDate(G::RepasSoir, lu, numero, Jour));
  EXPECT_EQ(numero, n);
  EXPECT_EQ(lu.NombreRepasAPreparer[1], 30u);
  EXPECT_FALSE(ControleDemiPensionDeLaDate(static_cast<G>(2), lu, numero, Jour)) << "no such meal";
  EXPECT_FALSE(ControleDemiPensionDeLaDate(G::RepasSoir, lu, numero, Jour + 1));

  EXPECT_TRUE(RepasVerrouille(G::RepasSoir, Jour));
  EXPECT_FALSE(RepasVerrouille(G::RepasMidi, Jour));
  EXPECT_FALSE(RepasVerrouille(G::RepasSoir, Jour + 1)) << "no check that day";
  EXPECT_FALSE(RepasVerrouille(static_cast<G>(2), Jour));
}

TEST_F(ControleDemiPension, TheCountsFollowThePlannedAndEffectiveStates) {
  using S = TypeSetEtatAbsenceRepas;
  struct Cas {
    const char* Nom;
    S Ancien, Nouvel;
    bool Verrouille;
    Cardinal APreparer, Servis;
    Cardinal APreparerApres, ServisApres;
  };
  const Cas cas[] = {
      {"planned absent", {}, {E::EAR_Prevue, E::EAR_Effective}, false, 10, 10, 9, 9},
      {"no longer planned", {E::EAR_Prevue, E::EAR_Effective}, {}, false, 10, 10, 11, 11},
      {"locked: the served count still moves", {}, {E::EAR_Prevue, E::EAR_Effective}, true, 10, 10, 10, 9},
      {"locked, given back", {E::EAR_Effective}, {}, true, 10, 10, 10, 11},
      {"never below 0", {}, {E::EAR_Prevue, E::EAR_Effective}, false, 0, 0, 0, 0},
      {"validated alone", {E::EAR_Effective}, {E::EAR_Effective, E::EAR_Validee}, false, 10, 10, 10, 10},
      {"unchanged", {E::EAR_Prevue}, {E::EAR_Prevue}, false, 10, 10, 10, 10},
  };
  TDateTime date = Jour;
  for (const Cas& c : cas) {
    date += 1;
    const Cardinal n = Controle1(date, c.APreparer, c.Servis, c.Verrouille);
    AjusterControleDemiPension(G::RepasMidi, c.Ancien, c.Nouvel, date);
    EXPECT_EQ(Lu(n).NombreRepasAPreparer[0], c.APreparerApres) << c.Nom;
    EXPECT_EQ(Lu(n).NombreRepasServis[0], c.ServisApres) << c.Nom;
    EXPECT_EQ(Lu(n).NombreRepasServis[1], 0u) << c.Nom << ": the dinner is left alone";
  }
}

TEST_F(ControleDemiPension, WithoutACountedCheckOrWithARefusalTheCountsStay) {
  const TypeSetEtatAbsenceRepas planifie{E::EAR_Prevue, E::EAR_Effective};
  AjusterControleDemiPension(G::RepasMidi, {}, planifie, Jour);
  EXPECT_THAT(Controle->Appels, IsEmpty()) << "no check that day";

  const Cardinal vide = Ligne(Base->XiControleDemiPension(), [&](TypeControleDemiPension& c) {
    c.Date = Jour;
    c.NombreRepasServis[0] = 5;
  });
  AjusterControleDemiPension(G::RepasMidi, {}, planifie, Jour);
  EXPECT_THAT(Controle->Appels, IsEmpty()) << "a check with nobody registered and nothing to prepare";
  EXPECT_EQ(Lu(vide).NombreRepasServis[0], 5u);

  const Cardinal n = Controle1(Jour + 1, 10, 10);
  for (const TypeReponse r : {TypeReponse::Erreur, TypeReponse::Exception}) {
    Controle->Reponse = r;
    Controle->Appels.clear();
    AjusterControleDemiPension(G::RepasMidi, {}, planifie, Jour + 1);
    EXPECT_THAT(Controle->Appels, ElementsAre("APreparer " + std::to_string(n) + " 9 0",
                                              "Servis " + std::to_string(n) + " 9 0"))
        << "a refusal does not stop the next call";
    EXPECT_EQ(Lu(n).NombreRepasAPreparer[0], 10u);
    EXPECT_EQ(Lu(n).NombreRepasServis[0], 10u);
  }

  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_NO_THROW(AjusterControleDemiPension(G::RepasMidi, {}, planifie, Jour + 1)) << "no service list";
}

TEST_F(ControleDemiPension, TheWrappersAnswerTheServicesVerdict) {
  const Cardinal n = Controle1(Jour, 10, 10);
  for (const auto& r : kReponses) {
    Controle->Reponse = r.Reponse;
    EXPECT_EQ(ModifierNombreRepasAPreparerControle(n, 7, G::RepasSoir), r.Attendu);
    EXPECT_EQ(ModifierNombreRepasServisControle(n, 8, G::RepasSoir), r.Attendu);
    Internat->Reponse = r.Reponse;
    EXPECT_EQ(SupprimerTableauAbsenceInternat({3, 4}), r.Attendu);
  }
  EXPECT_EQ(Lu(n).NombreRepasAPreparer[1], 7u);
  EXPECT_EQ(Lu(n).NombreRepasServis[1], 8u);
  EXPECT_EQ(Lu(n).NombreRepasAPreparer[0], 10u);
  EXPECT_EQ(Internat->Appels.front(), "2 1") << "the deletion goes on past an element's error";
  Internat->Appels.clear();
  EXPECT_TRUE(SupprimerTableauAbsenceInternat({}));
  EXPECT_THAT(Internat->Appels, IsEmpty());

  EXPECT_EQ(GetServiceControleDemiPension().Get(), static_cast<mc::IServiceControleDemiPension*>(Controle.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(GetServiceControleDemiPension());
  EXPECT_FALSE(ModifierNombreRepasServisControle(n, 1, G::RepasMidi));
  EXPECT_FALSE(SupprimerTableauAbsenceInternat({3}));
}

TEST_F(ControleDemiPension, TheCursorWalksTheChecksInDateOrderWithoutMovingTheTable) {
  const Cardinal tard = Controle1(Jour + 7, 1, 1);
  const Cardinal tot = Controle1(Jour, 1, 1);
  const Cardinal milieu = Controle1(Jour + 3, 1, 1);
  auto* table = Base->XiControleDemiPension();
  table->AccederParNumero(tot);

  const auto lire = [](TypeIterControleDemiPension& it) {
    std::vector<Cardinal> r;
    TypeControleDemiPension c;
    for (Cardinal n = 0; it.LireCourant(c, n);) r.push_back(n);
    return r;
  };
  TypeIterControleDemiPension it;
  TypeControleDemiPension c;
  Cardinal n = 5;
  EXPECT_FALSE(it.LireCourant(c, n)) << "before Initialiser";
  EXPECT_EQ(n, 0u);
  ASSERT_TRUE(it.Initialiser(Jour + 1));
  EXPECT_EQ(lire(it), (std::vector<Cardinal>{milieu, tard}));
  ASSERT_TRUE(it.Initialiser());
  EXPECT_EQ(lire(it), (std::vector<Cardinal>{tot, milieu, tard}));
  EXPECT_EQ(table->NumArticleCourant, tot);
}

}  // namespace
}  // namespace business::people::essai::service_qdr_controle_demi_pension_test
