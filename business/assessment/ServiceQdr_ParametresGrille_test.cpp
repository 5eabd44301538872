#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiGrilleVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "model/contracts/ServicesNuls.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/Texte.h"

namespace business::assessment::service_qdr_parametres_grille_test {
namespace {

using core::Integer;
using essai::H;

class PlaceGEP : public essai::FixtureGrilleFrancaise {};

// The French grid: 2 places of 30 minutes per sequence, 20 places a day.
TEST_F(PlaceGEP, PlacesTheTimeOfDayInTheGrid) {
  struct Cas {
    TDateTime Heure;
    Integer Place;
  };
  const TDateTime debut = H(8, 0), fin = H(18, 0);
  for (const Cas& c : {Cas{H(7, 59), 0}, Cas{H(8, 0), 0}, Cas{H(8, 29), 0}, Cas{H(8, 30), 1}, Cas{H(9, 0), 2},
                       Cas{H(10, 45), 5}, Cas{H(17, 59), 19}, Cas{H(18, 0), 20}, Cas{H(18, 1), 20}}) {
    EXPECT_EQ(PlaceDansLaJourneeGEP(fin, debut, c.Heure), c.Place) << c.Heure;
    // Only the time of day counts.
    EXPECT_EQ(PlaceDansLaJourneeGEP(40000 + fin, 40100 + debut, 40427 + c.Heure), c.Place) << c.Heure;
  }
}

TEST_F(PlaceGEP, PastTheEndOfADayNotStartedBeforeItEndsIsZero) {
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(8, 0), H(8, 0), H(9, 0)), 0);
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(8, 0), H(8, 0), H(8, 0)), 0);
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(7, 0), H(8, 0), H(9, 0)), 0);
}

TEST_F(PlaceGEP, WithoutAGridThePlaceIsZero) {
  ModifierBaseVlq().Grille = nullptr;
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(18, 0), H(8, 0), H(12, 0)), 0);
}

TEST(ServiceParametresGrille, IsNilWithoutAProxyListAndRaisesWhenTheListLacksIt) {
  ModifierBaseVlq().Proxies = nullptr;
  EXPECT_EQ(GetServiceParametresGrille().Get(), nullptr);
  objectdb::TListeProxiesServicesInvocables vide;
  ModifierBaseVlq().Proxies = &vide;
  EXPECT_THROW(GetServiceParametresGrille(), objectdb::EServiceNonRecense);
  ModifierBaseVlq().Proxies = nullptr;
}

using model::schoollife::TypeAbsenceFormatGEP;
using model::schoollife::TypeGenreAbsence;

// Imported rows of two students over the walks' base.
class AbsencesGEP : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    ModifierBaseVlq().AbsencesFormatGEP = &gep;
  }
  Cardinal Ligne(int AEleve, TypeGenreAbsence AGenre, TDateTime ADebut, TDateTime AFin, Cardinal ANbRetards = 0) {
    TypeAbsenceFormatGEP a;
    a.NumeroEleve = eleve[AEleve];
    a.Genre = AGenre;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    a.NbRetards = ANbRetards;
    a.Ident = gep.GetIdentValide();
    return gep.CreerArticle(a);
  }
  // The rows a walk of the current student visits, in order.
  std::vector<Cardinal> Visites(TypeGenreAbsence AGenre, TDateTime ADateFin, TDateTime ADateDebut) {
    std::vector<Cardinal> r;
    ParcourirAbsencesFormatGEPDeLEleveCourant(
        AGenre,
        [&] {
          r.push_back(gep.NumArticleCourant);
          return false;
        },
        ADateFin, ADateDebut);
    return r;
  }
  model::schoollife::TXiAbsenceFormatGEP gep{nullptr, nullptr, nullptr};
};

TEST_F(AbsencesGEP, WalkOfTheCurrentStudentTakesStartsInThePeriodThenRowsStartedBefore) {
  const TDateTime j = essai::Jour(10);
  const Cardinal avant = Ligne(0, TypeGenreAbsence::T_Absence, j - 3 + 0.4, j + 1 + 0.5);  // overlaps the start
  const Cardinal fini = Ligne(0, TypeGenreAbsence::T_Absence, j - 5 + 0.4, j - 4 + 0.5);   // ended before
  const Cardinal b = Ligne(0, TypeGenreAbsence::T_Absence, j + 2 + 0.6, j + 2 + 0.7);
  const Cardinal a = Ligne(0, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5);
  const Cardinal dernierJour = Ligne(0, TypeGenreAbsence::T_Absence, j + 5 + 0.9, j + 6 + 0.1);
  Ligne(0, TypeGenreAbsence::T_Absence, j + 6 + 0.1, j + 6 + 0.2);  // starts after the period
  Ligne(0, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.45, 2);       // another genre
  Ligne(1, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5);          // another student
  const Cardinal longue = Ligne(0, TypeGenreAbsence::T_Absence, j - 1 + 0.4, j + 9 + 0.5);  // ends after it
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  EXPECT_EQ(Visites(TypeGenreAbsence::T_Absence, j + 5, j), (std::vector<Cardinal>{a, b, dernierJour, avant}));
  // From 0, only the start order; a row ending after the period counts in the start walk alone.
  EXPECT_EQ(Visites(TypeGenreAbsence::T_Absence, j - 1, 0), (std::vector<Cardinal>{fini, avant, longue}));
  // The student's cursor is left alone, the table's restored.
  EXPECT_EQ(base.Eleves->NumArticleCourant, eleve[0]);
  EXPECT_EQ(gep.NumArticleCourant, 0u);
}

TEST_F(AbsencesGEP, LatenessesAddTheirCountsOverThePeriod) {
  const TDateTime j = essai::Jour(20);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.41, 3);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 1 + 0.4, j + 1 + 0.41, 2);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 9 + 0.4, j + 9 + 0.41, 7);  // after the period
  Ligne(0, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5, 5);           // not a lateness
  Ligne(1, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.41, 11);          // another student
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 1, j), 5u);
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 30, j), 12u);
  base.Eleves->AccederParNumero(eleve[2]);
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 30, j), 0u);
}

TEST_F(AbsencesGEP, WalkOfEveryRowGoesByIdentAndMayDeleteTheRowItIsOn) {
  std::vector<Cardinal> numeros;
  for (int i = 0; i < 4; ++i) {
    TypeAbsenceFormatGEP a;
    a.Ident = 40 - static_cast<Cardinal>(i) * 10;  // idents against the creation order
    a.NumeroEleve = eleve[i % 2];
    a.DateHeureDebut = essai::Jour(i);
    a.DateHeureFin = essai::Jour(i) + 0.1;
    numeros.push_back(gep.CreerArticle(a));
  }
  std::vector<Cardinal> vus;
  EXPECT_FALSE(ParcourirAbsencesFormatGEP([&] {
    vus.push_back(gep.NumArticleCourant);
    return !gep.DetruireArticle(gep.NumArticleCourant);
  }));
  EXPECT_EQ(vus, (std::vector<Cardinal>{numeros[3], numeros[2], numeros[1], numeros[0]}));
  EXPECT_EQ(gep.NombreArticles(), 0u);
  ModifierBaseVlq().AbsencesFormatGEP = nullptr;
  EXPECT_FALSE(ParcourirAbsencesFormatGEP([] { return true; }));
  EXPECT_FALSE(ParcourirAbsencesFormatGEPDeLEleveCourant(TypeGenreAbsence::T_Absence, [] { return true; }, 1e6, 0));
}

namespace mc = model::contracts;

struct TJournalConversion {
  std::vector<std::string> Appels;
  essai::TypeReponse Reponse = essai::TypeReponse::Nil;
};

// Doubles of the three services the conversion calls: the calls logged,
// the creations answering as told.
template <class Nul, class I>
class TDoubleConversion : public core::TObjetInterfacable, public Nul {
 public:
  TDoubleConversion() : core::TObjetInterfacable(true) {}
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return this->template Offrir<I>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
  TJournalConversion* J = nullptr;
};

class TRetards : public TDoubleConversion<mc::TServiceRetardNul, mc::IServiceRetard> {
 public:
  core::TRef<core::IResultat> Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                                    const core::String& ARNE, Cardinal ANumeroProfesseur, Cardinal&) override {
    this->J->Appels.push_back("retard " + std::to_string(ANumeroEleve) + " " + std::to_string(APlace) + " " +
                        std::to_string(ANumeroMotif) + " " + std::to_string(ADuree) + " [" +
                        platform::Utf16VersUtf8(ARNE) + "] " + std::to_string(ANumeroProfesseur));
    return essai::Repondre(this->J->Reponse);
  }
};
class TAbsences : public TDoubleConversion<mc::TServiceAbsenceEleveNul, mc::IServiceAbsenceEleve> {
 public:
  core::TRef<core::IResultat> Creer(const mc::TypeAbsenceEleve& AAbsence, bool AffecterStatutMotif, Cardinal&) override {
    const auto& A = reinterpret_cast<const model::schoollife::TypeAbsenceEleve&>(AAbsence);
    this->J->Appels.push_back("absence " + std::to_string(A.NumeroEleve) + " " + std::to_string(A.PlaceDebut) + "-" +
                        std::to_string(A.PlaceFin) + " " + std::to_string(A.NumeroMotif) + " " +
                        std::to_string(A.DemiJourneesBulletin) + (A.HorsEtablissement ? " hors" : "") +
                        (AffecterStatutMotif ? " statut" : ""));
    return essai::Repondre(this->J->Reponse);
  }
};
class TImportees : public TDoubleConversion<mc::TServiceAbsenceFormatGEPNul, mc::IServiceAbsenceFormatGEP> {
 public:
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    this->J->Appels.push_back("supprimer " + std::to_string(ANumero));
    return {};
  }
};

template <class I, class D>
void Enregistrer(objectdb::TListeProxiesServicesInvocables& AListe, const core::TRef<D>& ADouble) {
  auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(static_cast<I*>(ADouble.Get()))));
  AListe.SetProxy(I::IID, proxy);
}

// The French grid: from 08:00, 2 places of 30 minutes per sequence, the day
// ending at place 20 (18:00).
class ConversionGEP : public essai::FixtureGrilleFrancaise {
 protected:
  void SetUp() override {
    essai::FixtureGrilleFrancaise::SetUp();
    retards->J = absences->J = importees->J = &journal;
    Enregistrer<mc::IServiceRetard>(liste, retards);
    Enregistrer<mc::IServiceAbsenceEleve>(liste, absences);
    Enregistrer<mc::IServiceAbsenceFormatGEP>(liste, importees);
    TBaseVlq& b = ModifierBaseVlq();
    b.Proxies = &liste;
    b.AbsencesFormatGEP = &gep;
    b.AbsencesEleve = &absencesEleve;
  }
  void TearDown() override {
    ModifierBaseVlq() = TBaseVlq{};
    essai::FixtureGrilleFrancaise::TearDown();
  }
  Cardinal Ligne(TypeGenreAbsence AGenre, TDateTime ADebut, TDateTime AFin, float ADj, Cardinal ANbRetards = 0) {
    TypeAbsenceFormatGEP a;
    a.Ident = gep.GetIdentValide();
    a.NumeroEleve = 7;
    a.NumeroMotif = 3;
    a.Genre = AGenre;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    a.DjAjustees = ADj;
    a.NbRetards = ANbRetards;
    return gep.CreerArticle(a);
  }
  std::vector<std::string> Convertir(Cardinal ALigne) {
    journal.Appels.clear();
    EXPECT_TRUE(gep.AccederParNumero(ALigne));
    ConvertirAbsenceFormatGEPCourante();
    return journal.Appels;
  }
  std::string Place(TDateTime AJour, Cardinal APlaceDuJour) {
    return std::to_string(Places.DateEnPlaceAnnuelle(AJour) + static_cast<Integer>(APlaceDuJour));
  }

  TJournalConversion journal;
  objectdb::TListeProxiesServicesInvocables liste;
  core::TRef<TRetards> retards = core::CreerRef<TRetards>();
  core::TRef<TAbsences> absences = core::CreerRef<TAbsences>();
  core::TRef<TImportees> importees = core::CreerRef<TImportees>();
  model::schoollife::TXiAbsenceFormatGEP gep{nullptr, nullptr, nullptr};
  model::schoollife::TXiAbsenceEleve absencesEleve{nullptr, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(ConversionGEP, LatenessRowBecomesOneLatenessOfItsCountThenIsDeleted) {
  const TDateTime jour = kPremiere + 2;
  const Cardinal n = Ligne(TypeGenreAbsence::T_Retard, jour + H(9, 0), jour + H(9, 10), 0, 3);
  EXPECT_EQ(Convertir(n), (std::vector<std::string>{"retard 7 " + Place(jour, 2) + " 3 3 [] 0",
                                                    "supprimer " + std::to_string(n)}));
}

TEST_F(ConversionGEP, AbsenceRowBecomesAnAbsenceOfGridPlacesThenIsDeleted) {
  const TDateTime jour = kPremiere + 9;
  struct Cas {
    TDateTime Debut, Fin;
    float Dj;
    Cardinal PlaceDebut, PlaceFin, DemiJournees;
  };
  for (const Cas& c : {Cas{H(8, 30), H(10, 0), 1.5f, 1, 3, 150}, Cas{H(8, 0), H(18, 0), -2.0f, 0, 19, 200},
                       Cas{H(14, 0), H(15, 0), 0.125f, 12, 13, 12}, Cas{H(14, 0), H(15, 0), 0.375f, 12, 13, 38}}) {
    const Cardinal n = Ligne(TypeGenreAbsence::T_Absence, jour + c.Debut, jour + c.Fin, c.Dj);
    EXPECT_EQ(Convertir(n), (std::vector<std::string>{"absence 7 " + Place(jour, c.PlaceDebut) + "-" +
                                                          Place(jour, c.PlaceFin) + " 3 " +
                                                          std::to_string(c.DemiJournees) + " hors statut",
                                                      "supprimer " + std::to_string(n)}))
        << c.Dj;
  }
}

TEST_F(ConversionGEP, RowsOutsideTheYearsWeeksAreLeftAsTheyAre) {
  for (const auto& [debut, fin] : {std::pair{kPremiere - 1 + H(9, 0), kPremiere + H(10, 0)},
                                   std::pair{kPremiere + 300 + H(9, 0), kPremiere + 364 + H(10, 0)}}) {
    const Cardinal n = Ligne(TypeGenreAbsence::T_Absence, debut, fin, 1);
    EXPECT_TRUE(Convertir(n).empty());
    EXPECT_TRUE(gep.Lire(n));
  }
  const Cardinal dernier = Ligne(TypeGenreAbsence::T_Retard, kPremiere + 364, kPremiere + 364, 0, 1);
  EXPECT_EQ(Convertir(dernier).size(), 2u);
}

TEST_F(ConversionGEP, RowIsDeletedWhateverTheCreationGave) {
  const TDateTime jour = kPremiere + 3;
  for (const auto reponse : {essai::TypeReponse::Erreur, essai::TypeReponse::Exception}) {
    journal.Reponse = reponse;
    for (const TypeGenreAbsence genre : {TypeGenreAbsence::T_Absence, TypeGenreAbsence::T_Retard}) {
      const Cardinal n = Ligne(genre, jour + H(9, 0), jour + H(10, 0), 1, 1);
      const std::vector<std::string> appels = Convertir(n);
      ASSERT_EQ(appels.size(), 2u);
      EXPECT_EQ(appels[1], "supprimer " + std::to_string(n));
    }
  }
}

}  // namespace
}  // namespace business::assessment::service_qdr_parametres_grille_test
