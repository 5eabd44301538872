// The imported absences where the sequences count: the grid adapted to the
// imported times, the whole conversion over doubles of the services, the
// sequences' length between two times and the half-day counts.
#include "business/people/VlqAbsencesFormatGEP.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EssaiBasePeople_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/contracts/ServicesNuls.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "objectdb/BaseXi.h"

namespace business::people::vlq_absences_format_gep_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using G = sl::TypeGenreSequence;
using sl::TypeGenreAbsence;

constexpr TDateTime H(int AHeures, int AMinutes = 0) { return (AHeures * 60 + AMinutes) / 1440.0; }

// A Monday of the fixture's year, and the days after it.
const TDateTime kLundi = essai::D(2026, 9, 14);

// The services the grid adaptation and the conversion call: grid changes
// applied to the base's grid, every call noted.
class TServicesEssai : public core::TObjetInterfacable,
                       public mc::TServiceParametresGrilleNul,
                       public mc::TServiceCoursNul,
                       public mc::TServiceRetardNul,
                       public mc::TServiceAbsenceEleveNul,
                       public mc::TServiceAbsenceFormatGEPNul {
 public:
  explicit TServicesEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}
  TBaseXiVlq& Base;
  std::vector<std::string> Appels;
  bool Echouer = false;

  model::params::TParametresGrille& Grille() { return *Base.ParametresGrille(); }
  void ModifierPlacesParSequence(Cardinal AValeur) override {
    Appels.push_back("places " + std::to_string(AValeur));
    Grille().SetPlacesParSequence(AValeur);
  }
  void ModifierSequencesParJour(Cardinal AValeur) override {
    Appels.push_back("sequences " + std::to_string(AValeur));
    Grille().SetSequencesParJour(AValeur);
  }
  void ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) override {
    Appels.push_back("demi-pension " + std::to_string(ADebut) + " " + std::to_string(AFin));
    Grille().SetDemiPensionDebutFin(ADebut, AFin);
  }
  void ModifierGrilleImposeeparZKT(bool AValeur) override {
    Appels.push_back(std::string("imposee ") + (AValeur ? "oui" : "non"));
    Grille().SetGrilleImposeeparZKT(AValeur);
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                               objectdb::TypeOptionOperationTableau) override {
    Appels.push_back("cours supprimes " + std::to_string(ATableau.size()));
    return {};
  }
  core::TRef<core::IResultat> Creer(Cardinal ANumeroEleve, Cardinal, Cardinal ANumeroMotif, Cardinal ADuree,
                                    const String&, Cardinal, Cardinal&) override {
    Appels.push_back("retard " + std::to_string(ANumeroEleve) + " " + std::to_string(ANumeroMotif) + " duree " +
                     std::to_string(ADuree));
    return Reponse();
  }
  core::TRef<core::IResultat> Creer(const mc::TypeAbsenceEleve&, bool, Cardinal&) override {
    Appels.push_back("absence");
    return Reponse();
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Appels.push_back("supprimer " + std::to_string(ANumero));
    Base.XiAbsenceFormatGEP()->DetruireArticle(ANumero);
    return {};
  }
  core::TRef<core::IResultat> ConvertirAbsencesSuivantJoursOuvresEtFeries(bool AActualiser) override {
    Appels.push_back(std::string("absences converties ") + (AActualiser ? "oui" : "non"));
    return {};
  }
  core::TRef<core::IResultat> ConvertirSuivantJoursOuvresEtFeries() override {
    Appels.push_back("retards convertis");
    return {};
  }

 protected:
  core::TRef<core::IResultat> Reponse() {
    if (Echouer) throw std::runtime_error("refus");
    return {};
  }
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceParametresGrille>(this, AIID, AObjet) || Offrir<mc::IServiceCours>(this, AIID, AObjet) ||
           Offrir<mc::IServiceRetard>(this, AIID, AObjet) || Offrir<mc::IServiceAbsenceEleve>(this, AIID, AObjet) ||
           Offrir<mc::IServiceAbsenceFormatGEP>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class AbsencesFormatGEP : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    essai::TFixtureBase::SetUp();
    Services = core::CreerRef<TServicesEssai>(*Base);
    auto* i = static_cast<core::IInterface*>(static_cast<mc::IServiceCours*>(Services.Get()));
    Proxies.Ajouter<mc::IServiceParametresGrille>(i);
    Proxies.Ajouter<mc::IServiceCours>(i);
    Proxies.Ajouter<mc::IServiceRetard>(i);
    Proxies.Ajouter<mc::IServiceAbsenceEleve>(i);
    Proxies.Ajouter<mc::IServiceAbsenceFormatGEP>(i);
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    AffecterRangBaseCourante(0);
    // Mornings of four hour-long sequences from 08:00, a meal, afternoons
    // of four from 13:00.
    for (int h = 8; h < 17; ++h)
      Sequence(h < 12 ? G::SeqMatin : h == 12 ? G::SeqRepas : G::SeqSoir, h, h + 1);
    EleveNumero = Eleve(u"Martin");
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    essai::TFixtureBase::TearDown();
  }
  static String Texte(int AHeure) {
    return String{static_cast<char16_t>(u'0' + AHeure / 10), static_cast<char16_t>(u'0' + AHeure % 10), u':', u'0',
                  u'0'};
  }
  void Sequence(G AGenre, int ADebut, int AFin) {
    essai::Ligne(Base->XiSequenceAbsence(), [&](sl::TypeSequenceAbsence& s) {
      s.CodeSequence = String(1, static_cast<char16_t>(u'A' + Code++));
      s.GenreSequence = AGenre;
      s.HeureDebutSequence = H(ADebut);
      s.HeureFinSequence = H(AFin);
      s.ChaineHeureDebut = Texte(ADebut);
      s.ChaineHeureFin = Texte(AFin);
    });
  }
  Cardinal Importee(TypeGenreAbsence AGenre, TDateTime ADebut, TDateTime AFin, float ADj = 1, Cardinal ANb = 0) {
    return essai::Ligne(Base->XiAbsenceFormatGEP(), [&](sl::TypeAbsenceFormatGEP& a) {
      a.Ident = Base->XiAbsenceFormatGEP()->GetIdentValide();
      a.NumeroEleve = EleveNumero;
      a.NumeroMotif = 0;
      a.Genre = AGenre;
      a.DateHeureDebut = ADebut;
      a.DateHeureFin = AFin;
      a.DjAjustees = ADj;
      a.NbRetards = ANb;
    });
  }
  sl::TypeAbsenceFormatGEP Absence(TDateTime ADebut, TDateTime AFin) {
    sl::TypeAbsenceFormatGEP a;
    a.Genre = TypeGenreAbsence::T_Absence;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    return a;
  }
  std::vector<std::string> AppelsDe(const std::string& APrefixe) {
    std::vector<std::string> r;
    for (const std::string& a : Services->Appels)
      if (a.rfind(APrefixe, 0) == 0) r.push_back(a);
    return r;
  }
  model::params::TParametresGrille& Grille() { return *Base->ParametresGrille(); }

  core::TRef<TServicesEssai> Services;
  essai::TProxiesEssai Proxies;
  Cardinal EleveNumero = 0;
  int Code = 0;
};

TEST_F(AbsencesFormatGEP, TheStartMinutesOfTheImportedRowsSetThePlacesPerSequence) {
  struct Cas {
    int Minute;
    std::vector<std::string> Appels;
  };
  for (const Cas& c : {Cas{10, {"places 6"}}, Cas{15, {"places 4"}}, Cas{30, {}}, Cas{0, {}}}) {
    Grille().SetPlacesParSequence(2);
    Base->XiAbsenceFormatGEP()->Vider();
    Importee(TypeGenreAbsence::T_Absence, kLundi + H(8, c.Minute), kLundi + H(10));
    Services->Appels.clear();
    AdapterGrilleAuxAbsencesFormatGEP();
    EXPECT_EQ(AppelsDe("places"), c.Appels) << c.Minute;
  }
  // Six places are enough for any row: the walk stops there.
  Grille().SetPlacesParSequence(2);
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(9, 10), kLundi + H(10));
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(9, 45), kLundi + H(10));
  Services->Appels.clear();
  AdapterGrilleAuxAbsencesFormatGEP();
  EXPECT_EQ(AppelsDe("places"), std::vector<std::string>{"places 6"});
}

TEST_F(AbsencesFormatGEP, TheSequencesGiveTheDayAndTheHalfBoard) {
  Grille().SetPlacesParSequence(2);
  AdapterGrilleAuxAbsencesFormatGEP();
  EXPECT_EQ(AppelsDe("sequences"), std::vector<std::string>{"sequences 9"});
  EXPECT_EQ(AppelsDe("demi-pension"), std::vector<std::string>{"demi-pension 8 8"});
  EXPECT_EQ(Grille().SequencesParJour(), 9u);
  // The hour labels start with the morning.
  EXPECT_NEAR(Base->ParametresLibelleHeure()->GetHeure(model::params::TypePositionPlage::H_Debut, 0), H(8), 1e-6);
}

TEST_F(AbsencesFormatGEP, AChangedNumberOfPlacesPerDayDeletesEveryCourse) {
  essai::Ligne(Base->XiCours(), [](model::assessment::TypeCours&) {});
  essai::Ligne(Base->XiCours(), [](model::assessment::TypeCours&) {});
  Grille().SetPlacesParSequence(2);
  Grille().SetSequencesParJour(9);
  AdapterGrilleAuxAbsencesFormatGEP();
  EXPECT_TRUE(AppelsDe("cours").empty()) << "same places per day";
  Grille().SetSequencesParJour(10);
  Grille().SetGrilleImposeeparZKT(true);
  Services->Appels.clear();
  AdapterGrilleAuxAbsencesFormatGEP();
  EXPECT_EQ(AppelsDe("cours"), std::vector<std::string>{"cours supprimes 2"});
  EXPECT_EQ(AppelsDe("imposee"), std::vector<std::string>{"imposee non"});
}

TEST_F(AbsencesFormatGEP, TheConversionTurnsLatenessesIntoTheirDurationAndKeepsRowsOutsideTheYear) {
  const Cardinal retard = Importee(TypeGenreAbsence::T_Retard, kLundi + H(9), kLundi + H(9, 10), 0, 3);
  const Cardinal tardive = Importee(TypeGenreAbsence::T_Absence, kLundi + H(9), essai::kPremiere + 400);
  ConvertirAbsencesFormatGEPSiNecessaire();
  EXPECT_EQ(AppelsDe("retard "), std::vector<std::string>{"retard " + std::to_string(EleveNumero) + " 0 duree 3"});
  EXPECT_EQ(AppelsDe("supprimer"), std::vector<std::string>{"supprimer " + std::to_string(retard)});
  EXPECT_TRUE(Base->XiAbsenceFormatGEP()->Lire(tardive)) << "neither converted nor deleted";
  EXPECT_EQ(Services->Appels.back(), "retards convertis");
  EXPECT_EQ(Services->Appels[Services->Appels.size() - 2], "absences converties non");
}

TEST_F(AbsencesFormatGEP, AFailedCreationLeavesTheNextRowToBeConverted) {
  Services->Echouer = true;
  const Cardinal a = Importee(TypeGenreAbsence::T_Absence, kLundi + H(9), kLundi + H(10));
  const Cardinal b = Importee(TypeGenreAbsence::T_Retard, kLundi + 1 + H(9), kLundi + 1 + H(9, 5), 0, 1);
  ConvertirAbsencesFormatGEP();
  EXPECT_EQ(AppelsDe("supprimer"),
            (std::vector<std::string>{"supprimer " + std::to_string(a), "supprimer " + std::to_string(b)}));
}

TEST_F(AbsencesFormatGEP, NothingIsConvertedWithoutImportedRowsOrWhenAbsencesExist) {
  ConvertirAbsencesFormatGEPSiNecessaire();
  EXPECT_TRUE(Services->Appels.empty());
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(9), kLundi + H(10));
  essai::Ligne(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& e) { e.NumeroEleve = EleveNumero; });
  ConvertirAbsencesFormatGEPSiNecessaire();
  EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(AbsencesFormatGEP, TheSequencesBetweenTwoTimesCountTheirPartsOnce) {
  struct Cas {
    TDateTime Debut, Fin, Duree;
  };
  for (const Cas& c : {Cas{H(10), H(11), H(1)}, Cas{H(8), H(12), H(4)}, Cas{H(9), H(14), H(5)},
                       Cas{H(9, 30), H(11), 0}, Cas{kLundi + H(13), kLundi + H(17), H(4)}})
    EXPECT_NEAR(DureeSequencesEntreLesHeures(c.Fin, c.Debut), c.Duree, 1e-9) << c.Debut;
  // Overlapping sequences: 10-12 inside 8-12 adds nothing.
  Sequence(G::SeqMatin, 10, 12);
  EXPECT_NEAR(DureeSequencesEntreLesHeures(H(12), H(8)), H(4), 1e-9);
}

TEST_F(AbsencesFormatGEP, HalfDaysOfAnAbsence) {
  struct Cas {
    TDateTime Debut, Fin;
    bool Brute;
    double DemiJournees;
  };
  for (const Cas& c : {Cas{kLundi + H(8), kLundi + H(17), false, 2},
                       Cas{kLundi + H(8), kLundi + H(17), true, 2},
                       Cas{kLundi + H(10), kLundi + H(11), true, 1},
                       Cas{kLundi + H(10), kLundi + H(11), false, 0.25},
                       Cas{kLundi + H(14), kLundi + H(16), false, 0.5},
                       Cas{kLundi + H(10), kLundi + H(15), false, 0.5 + 0.5},
                       // Monday afternoon from 14:00, all Tuesday, Wednesday morning to 10:00.
                       Cas{kLundi + H(14), kLundi + 2 + H(10), false, 0.75 + 2 + 0.5},
                       Cas{kLundi + H(14), kLundi + 2 + H(10), true, 1 + 2 + 1}})
    EXPECT_NEAR(NombreDemiJourneesDeLAbsence(Absence(c.Debut, c.Fin), c.Brute), c.DemiJournees, 1e-9)
        << c.Debut << " " << c.Brute;
  // A Sunday is not worked.
  const TDateTime dimanche = kLundi - 1;
  EXPECT_EQ(NombreDemiJourneesDeLAbsence(Absence(dimanche + H(8), dimanche + H(17)), false), 0);
}

TEST_F(AbsencesFormatGEP, TheStudentsHalfDaysCountTheShareInsideTheCalculationPeriod) {
  business::assessment::ModifierBaseVlq().DateDebutPeriodeCalcul = kLundi;
  business::assessment::ModifierBaseVlq().DateFinPeriodeCalcul = kLundi;
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(8), kLundi + H(12), 1.5f);  // inside: its own count
  // From Monday 13:00 to Tuesday evening: one of its three half-days inside.
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(13), kLundi + 1 + H(17), 4);
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(EleveNumero));
  EXPECT_NEAR(NombreDemiJourneesAbsenceFormatGEPDeLEleve(kLundi + 5, kLundi), 1.5 + 4.0 / 3, 1e-6);
}

TEST_F(AbsencesFormatGEP, WholeHalfDaysCountAHalfDaySharedWithTheNextAbsenceOnce) {
  business::assessment::ModifierBaseVlq().DateDebutPeriodeCalcul = kLundi;
  business::assessment::ModifierBaseVlq().DateFinPeriodeCalcul = kLundi + 6;
  Importee(TypeGenreAbsence::T_Absence, kLundi + H(8), kLundi + H(9), 1);
  const Cardinal seconde = Importee(TypeGenreAbsence::T_Absence, kLundi + H(10), kLundi + H(11), 1);
  ASSERT_TRUE(Base->XiEleve()->AccederParNumero(EleveNumero));
  EXPECT_NEAR(NombreDemiJourneesAbsenceFormatGEPDeLEleve(kLundi + 5, kLundi), 2, 1e-6);
  Base->ParametresAbsence()->SetDemiJourneeBruteBulletin(true);
  EXPECT_NEAR(NombreDemiJourneesAbsenceFormatGEPDeLEleve(kLundi + 5, kLundi), 1, 1e-6);
  ASSERT_TRUE(Base->XiAbsenceFormatGEP()->AccederParNumero(seconde));
  EXPECT_FALSE(AbsenceSuivanteDansLaMemeDemiJournee()) << "the last row has no next one";
}

}  // namespace
}  // namespace business::people::vlq_absences_format_gep_test
