// The school year's service over a product base's own rows: an earlier last
// date cuts the absences and exemptions past it (the rest of each row kept),
// deletes the late lateness and class exclusions, and leaves a detention
// whose place field means nothing.
#include "services/product/LignesVieScolaireAnnee.h"

#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/GrilleEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

namespace services::product::lignes_vie_scolaire_annee_test {
namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using core::Cardinal;
using core::TDateTime;
using model::queries::essai::Ligne;
using shared::essai::TFauxServices;

class LignesVieScolaireAnnee : public ::testing::Test {
 protected:
  LignesVieScolaireAnnee() {
    platform::ReinitialiserContexteProcessus();
    Net.SetBaseXi(Base.get());
    shared::essai::GrilleVingtPlaces(*Base->ParametresGrille(), {true, true, true, true, true, false, false});
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
    Service = shared::CreerService<shared::TServiceParametresAnnee>(&Liste, Base.get(), &Net).Get();
    Base->XiAbsenceEleve()->SetAutoriserTousReferencementsNuls(true);
    Base->XiRetard()->SetAutoriserTousReferencementsNuls(true);
    Base->XiPunition()->SetAutoriserTousReferencementsNuls(true);
    Base->XiDispense()->SetAutoriserTousReferencementsNuls(true);
    Faux.Recenser<mc::IServiceCahierDeTexte>();
    Faux.Recenser<mc::IServiceRelationClasseEleve>();
    Faux.Recenser<mc::IServiceRelationGroupeEleve>();
    Faux.Recenser<mc::IServiceJourFerie>();
    Faux.Recenser<mc::IServicePeriodeNotation>();
    Faux.Recenser<mc::IServiceRetard>();
    Faux.Recenser<mc::IServicePunition>();
    Faux.Recenser<mc::IServiceAbsenceEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "Modifier") Absences.push_back(*static_cast<const sl::TypeAbsenceEleve*>(A[2]));
    };
    Faux.Recenser<mc::IServiceDispense>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "Modifier") Dispenses.push_back(*static_cast<const sl::TypeDispense*>(A[2]));
    };
    InstallerLignesVieScolaireAnneeVlq();
  }
  ~LignesVieScolaireAnnee() override {
    shared::InstallerLignesVieScolaireAnnee({});
    Liste.Vider();
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  Cardinal Nature(sl::TypeGenrePunition AGenre, const core::String& ALibelle) {
    return Ligne(Base->XiNaturePunition(), [&](sl::TypeNaturePunition& n) {
      n.Libelle = ALibelle;
      n.GenrePunition = AGenre;
    });
  }
  Cardinal Punition(Cardinal ANature, Cardinal APlace) {
    return Ligne(Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroNaturePunition = ANature;
      p.DateDemande = kLundi + 10;
      p.PlaceExclusion = APlace;
    });
  }
  std::vector<std::string> Appels(const std::string& APrefixe) const { return Faux.Appels(APrefixe); }

  static inline const TDateTime kLundi = platform::EncoderDate(2010, 9, 6);
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  shared::TServiceParametresAnnee* Service = nullptr;
  std::vector<sl::TypeAbsenceEleve> Absences;
  std::vector<sl::TypeDispense> Dispenses;
};

TEST_F(LignesVieScolaireAnnee, AnEarlierLastDateCutsAndDeletesTheProductsRowsThroughTheirServices) {
  const Cardinal coupee = Ligne(Base->XiAbsenceEleve(), [](sl::TypeAbsenceEleve& a) {
    a.PlaceDebut = 100;
    a.PlaceFin = 7000;
    a.DemiJourneesBulletin = 300;
    a.Reglee = true;
  });
  Ligne(Base->XiAbsenceEleve(), [](sl::TypeAbsenceEleve& a) {
    a.PlaceDebut = 6000;
    a.PlaceFin = sl::kPlaceFinAbsenceOuverte;
  });
  const Cardinal tard = Ligne(Base->XiRetard(), [](sl::TypeRetard& r) { r.Place = 6900; });
  Ligne(Base->XiRetard(), [](sl::TypeRetard& r) { r.Place = 100; });
  const Cardinal exclusion = Punition(Nature(sl::TypeGenrePunition::GP_ExclusionCours, u"Exclusion"), 6950);
  Punition(Nature(sl::TypeGenrePunition::GP_Retenues, u"Retenue"), 6950);
  const Cardinal dispense = Ligne(Base->XiDispense(), [](sl::TypeDispense& d) {
    d.DateDebut = kLundi + 300;
    d.DateFin = kLundi + 400;
    d.Commentaire = u"Genou";
  });

  ASSERT_TRUE(core::essai::SansErreur(Service->AffecterDerniereDate(kLundi + 7 * 49 - 2)));
  const Cardinal derniere = Service->DernierePlace();

  ASSERT_EQ(Absences.size(), 1u);  // the open one keeps its open end
  EXPECT_EQ(Absences[0].Ident, Base->XiAbsenceEleve()->Get(coupee).Ident);
  EXPECT_EQ(Absences[0].PlaceDebut, 100u);
  EXPECT_EQ(Absences[0].PlaceFin, derniere);
  EXPECT_EQ(Absences[0].DemiJourneesBulletin, 300u);
  EXPECT_TRUE(Absences[0].Reglee);
  EXPECT_EQ(Appels("Retard."), (std::vector<std::string>{"Retard.Supprimer(" + std::to_string(tard) + ")"}));
  EXPECT_EQ(Appels("Punition."), (std::vector<std::string>{"Punition.Supprimer(" + std::to_string(exclusion) + ")"}));
  ASSERT_EQ(Dispenses.size(), 1u);
  EXPECT_EQ(Dispenses[0].Ident, Base->XiDispense()->Get(dispense).Ident);
  EXPECT_EQ(Dispenses[0].DateFin, kLundi + 7 * 49 - 2);
  EXPECT_EQ(Dispenses[0].DateDebut, kLundi + 300);
  EXPECT_EQ(core::String(Dispenses[0].Commentaire), u"Genou");
}

}  // namespace
}  // namespace services::product::lignes_vie_scolaire_annee_test
