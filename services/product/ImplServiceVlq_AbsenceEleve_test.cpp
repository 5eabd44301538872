// The student-absence service: what a new absence takes from its reason or
// the unknown reason's settings, its counted half-days, its follow-up in the
// same transaction, the reason change, the end change and its count, the
// array count, the checked setters, the deletion's cascades in one
// transaction, and the fitting of absences to the worked days.
#include "services/product/ImplServiceVlq_AbsenceEleve.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "platform/Horloge.h"
#include "services/product/EssaiLignesAbsentes_test.h"
#include "services/product/ImplServiceVlq_AbsenceRepas.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_absence_eleve_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using O = objectdb::TypeOptionOperationTableau;

constexpr Cardinal kACompter = 0xFFFFFFFFu;
constexpr Cardinal kOuverte = sl::kPlaceFinAbsenceOuverte;

// A week of 8 places a day, the afternoon from place 4, Monday to Friday
// open; the year from Monday 6 September 2010; today a Wednesday
// of the year's fifth week, at midnight.
class ServiceAbsenceEleve : public ::testing::Test {
 protected:
  ServiceAbsenceEleve() {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(kLundi + 30));
    C.Persister(C.Base->XiAbsenceEleve(), u"AbsenceEleve");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiRetard(), u"Retard");
    C.Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    auto& g = *C.Base->ParametresGrille();
    g.SetPremierJourSemaine(2);
    g.SetSequencesParJour(8);
    g.SetPlacesParSequence(1);
    g.SetJoursOuvres({true, true, true, true, true, false, false});
    g.SetDemiPensionDebutFin(3, 4);
    g.InitialiserJoursLibres({});
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
    // The business routines the service hands work to write through the base's list.
    C.Base->SetListeProxies(&C.Liste);
    C.Creer<TServiceSuiviAbsenceRetard>();
    C.Creer<TServiceAbsenceEleve>();
    S = mc::Acceder<mc::IServiceAbsenceEleve>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    LettreInconnue = Lettre(u"Absence sans motif");
    SMSInconnu = SMS(u"Absence sans motif");
  }
  ~ServiceAbsenceEleve() override {
    C.Base->SetListeProxies(nullptr);
    platform::InstallerHorloge(nullptr);
  }

  Cardinal Lettre(const String& ALibelle) {
    return Ligne(C.Base->XiLettreType(), [&](sh::TypeLettreType& l) { l.Libelle = ALibelle; });
  }
  Cardinal SMS(const String& ALibelle) {
    return Ligne(C.Base->XiSMSType(), [&](sh::TypeSMSType& s) { s.Libelle = ALibelle; });
  }
  Cardinal Motif(const String& ALibelle, Cardinal ALettre, Cardinal ASMS, bool ADispense = false) {
    return Ligne(C.Base->XiMotifAbsenceEleve(), [&](sl::TypeMotifAbsenceEleve& m) {
      m.Code = ALibelle.substr(0, 2);
      m.Libelle = ALibelle;
      m.Sante = true;
      m.Recevable = true;
      m.HorsEtablissement = false;
      m.NumeroLettreType = ALettre;
      m.NumeroSMSType = ASMS;
      m.Dispense = ADispense;
    });
  }
  void ModelesInconnus(Cardinal ALettre, Cardinal ASMS) {
    model::params::TypeInfosMotifInconnu i = C.Base->ParametresAbsence()->InfosMotifInconnu();
    i.IdentLettreTypeAbsence = ALettre ? C.Base->XiLettreType()->NumeroEnIdent(ALettre) : 0;
    i.IdentSMSTypeAbsence = ASMS ? C.Base->XiSMSType()->NumeroEnIdent(ASMS) : 0;
    C.Base->ParametresAbsence()->SetInfosMotifInconnu(i);
  }
  // A guardian of the student with a mobile and that SMS choice.
  void Gardien(bool ASMS) {
    const Cardinal c = Ligne(C.Base->XiCoordonnees(), [&](sh::TypeCoordonnees& x) {
      x.TelephonePortable.Numero = u"0698765432";
      x.SMSAutorise = ASMS;
    });
    const Cardinal r = Ligne(C.Base->XiResponsable(), [&](sh::TypeResponsable& x) {
      x.Nom = u"MARTIN";
      x.NumeroCoordonnees = c;
    });
    Ligne(C.Base->XiRelationEleveResponsable(), [&](model::assessment::TypeRelationEleveResponsable& x) {
      x.NumeroEleve = Eleve;
      x.NumeroResponsable = r;
      x.ResponsableLegal = 1;
    });
  }
  // The annual place of place APlace of the day ADate.
  Cardinal P(core::TDateTime ADate, Cardinal APlace = 0) const {
    return static_cast<Cardinal>(ADate - kLundi) * 8 + APlace;
  }
  sl::TypeAbsenceEleve Donnee(Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Cardinal ADJ = 0) const {
    sl::TypeAbsenceEleve a;
    C.Base->XiAbsenceEleve()->InitialiserArticle(a);
    a.NumeroEleve = Eleve;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif;
    a.DemiJourneesBulletin = ADJ;
    return a;
  }
  Cardinal Nouvelle(const sl::TypeAbsenceEleve& A, bool AffecterStatutMotif = true) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(shared::ContratDe<mc::TypeAbsenceEleve>(A), AffecterStatutMotif, n)));
    return n;
  }
  Cardinal Nouvelle(Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0, Cardinal ADJ = 0) {
    return Nouvelle(Donnee(ADebut, AFin, AMotif, ADJ));
  }
  sl::TypeAbsenceEleve Lu(Cardinal ANumero) { return C.Base->XiAbsenceEleve()->Get(ANumero); }
  TCardinalDynArray Suivis(Cardinal AAbsence) {
    return C.Base->XiSuiviAbsenceRetard()->NumerosArticlesDElementNumeroEtGenre(AAbsence,
                                                                                 sl::TypeGenreSuivi::SuiviAbsence);
  }
  Cardinal Element(Cardinal AAbsence) {
    C.Base->XiDossier()->SetAutoriserTousReferencementsNuls(true);
    const Cardinal dossier = Ligne(C.Base->XiDossier(), [](sl::TypeDossier&) {});
    return Ligne(C.Base->XiElementDossier(), [&](sl::TypeElementDossier& e) {
      e.NumeroDossier = dossier;
      e.GenreElement = sl::TypeGenreElementDossier::GE_Absence;
      e.NumeroElement = AAbsence;
    });
  }
  void DetruireElements(void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) C.Base->XiElementDossier()->DetruireCS(n);
  }
  void Proportionnel(bool AOui) { C.Base->ParametresAbsence()->SetDemiJourneeBruteBulletin(!AOui); }

  static constexpr core::TDateTime kLundi = 40427;  // 6 September 2010
  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceAbsenceEleve> S;
  Cardinal Eleve = 0, LettreInconnue = 0, SMSInconnu = 0;
};

TEST_F(ServiceAbsenceEleve, TheGridIsTheOneTheCountsAreWrittenFor) {
  ASSERT_EQ(C.Base->ParametresGrille()->PlacesParJour(), 8u);
  ASSERT_EQ(C.Base->ParametresGrille()->PlaceDemiJournee(), 4u);
  ASSERT_EQ(C.Base->RequetesPlaces()->PlaceAnnuelleEnDate(P(kLundi + 9, 3)), kLundi + 9);
}

TEST_F(ServiceAbsenceEleve, WithoutReasonTheUnknownReasonsLetterComesAndTheSMSOnlyForAnSMSGuardian) {
  ModelesInconnus(LettreInconnue, SMSInconnu);
  const Cardinal donne = SMS(u"Donné");
  sl::TypeAbsenceEleve d = Donnee(P(kLundi), P(kLundi, 7));
  d.NumeroSMSType = donne;
  // Whatever AffecterStatutMotif says.
  const sl::TypeAbsenceEleve sans = Lu(Nouvelle(d, false));
  EXPECT_EQ(sans.NumeroLettreType, LettreInconnue);
  EXPECT_EQ(sans.DateEcheance, 1.0);
  EXPECT_EQ(sans.NumeroSMSType, donne) << "no guardian takes SMS: the given one stays";
  Gardien(false);
  d.PlaceDebut = d.PlaceFin = P(kLundi + 1);
  EXPECT_EQ(Lu(Nouvelle(d)).NumeroSMSType, donne);
  Gardien(true);
  d.PlaceDebut = d.PlaceFin = P(kLundi + 2);
  EXPECT_EQ(Lu(Nouvelle(d)).NumeroSMSType, SMSInconnu);
  // No template in the settings: none, and no due date.
  ModelesInconnus(0, 0);
  d.PlaceDebut = d.PlaceFin = P(kLundi + 3);
  const sl::TypeAbsenceEleve aucun = Lu(Nouvelle(d));
  EXPECT_EQ(aucun.NumeroLettreType, 0u);
  EXPECT_EQ(aucun.DateEcheance, 0.0);
  EXPECT_EQ(aucun.NumeroSMSType, 0u);
}

TEST_F(ServiceAbsenceEleve, AReasonDictatesOnlyWhenAsked) {
  const Cardinal lettre = Lettre(u"Maladie"), sms = SMS(u"Maladie"), autre = Lettre(u"Autre");
  const Cardinal motif = Motif(u"Maladie", lettre, sms);
  C.Base->ParametresAbsence()->SetReglementAbsenceAuto(true);
  Gardien(true);
  sl::TypeAbsenceEleve d = Donnee(P(kLundi), P(kLundi, 7), motif);
  d.CauseSante = false;
  d.MotifRecevable = false;
  d.HorsEtablissement = true;
  d.Reglee = false;
  d.NumeroLettreType = autre;
  d.NumeroSMSType = 0;
  d.DateEcheance = 40500;
  const sl::TypeAbsenceEleve tel = Lu(Nouvelle(d, false));
  EXPECT_FALSE(tel.CauseSante);
  EXPECT_FALSE(tel.MotifRecevable);
  EXPECT_TRUE(tel.HorsEtablissement);
  EXPECT_FALSE(tel.Reglee);
  EXPECT_EQ(tel.NumeroLettreType, autre);
  EXPECT_EQ(tel.NumeroSMSType, 0u);
  EXPECT_EQ(tel.DateEcheance, 40500);

  d.PlaceDebut = d.PlaceFin = P(kLundi + 1);
  const sl::TypeAbsenceEleve dicte = Lu(Nouvelle(d, true));
  EXPECT_TRUE(dicte.CauseSante);
  EXPECT_TRUE(dicte.MotifRecevable);
  EXPECT_FALSE(dicte.HorsEtablissement);
  EXPECT_TRUE(dicte.Reglee) << "settled at once: the reason is admissible";
  EXPECT_EQ(dicte.NumeroLettreType, lettre);
  EXPECT_EQ(dicte.NumeroSMSType, sms);
  EXPECT_EQ(dicte.DateEcheance, 1.0);
}

TEST_F(ServiceAbsenceEleve, TheReportCardCountIsMadeOnlyWhenTheRecordAsksIt) {
  const Cardinal dispense = Motif(u"Dispense", 0, 0, true), maladie = Motif(u"Maladie", 0, 0);
  struct Cas {
    const char* Nom;
    Cardinal Motif, DJ, Attendu;
  };
  Cardinal jour = 0;
  for (const Cas& c : {Cas{"zero stays", 0, 0, 0}, Cas{"given stays", maladie, 137, 137},
                       Cas{"counted", maladie, kACompter, 200}, Cas{"exemption counts none", dispense, kACompter, 0},
                       Cas{"exemption keeps a given count", dispense, 150, 150}}) {
    const Cardinal n = Nouvelle(P(kLundi + jour), P(kLundi + jour, 7), c.Motif, c.DJ);
    jour += 7;  // Mondays
    EXPECT_EQ(Lu(n).DemiJourneesBulletin, c.Attendu) << c.Nom;
  }
  // Places 2 to 5 of a day: two half-days, half of each in proportion.
  Proportionnel(true);
  EXPECT_EQ(Lu(Nouvelle(P(kLundi + 1, 2), P(kLundi + 1, 5), maladie, kACompter)).DemiJourneesBulletin, 100u);
  Proportionnel(false);
  EXPECT_EQ(Lu(Nouvelle(P(kLundi + 2, 2), P(kLundi + 2, 5), maladie, kACompter)).DemiJourneesBulletin, 200u);
}

TEST_F(ServiceAbsenceEleve, ACreationMakesExactlyOneAbsenceFollowUp) {
  const Cardinal n = Nouvelle(P(kLundi), P(kLundi, 7));
  ASSERT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 1u);
  const TCardinalDynArray suivis = Suivis(n);
  ASSERT_EQ(suivis.size(), 1u);
  const sl::TypeSuiviAbsenceRetard s = C.Base->XiSuiviAbsenceRetard()->Get(suivis[0]);
  EXPECT_EQ(s.GenreSuivi, sl::TypeGenreSuivi::SuiviAbsence);
  EXPECT_EQ(s.NumeroElement, n);
  EXPECT_EQ(Lu(n).NumeroEleve, Eleve);
  EXPECT_EQ(Lu(n).PlaceDebut, P(kLundi));
  EXPECT_EQ(Lu(n).PlaceFin, P(kLundi, 7));
}

TEST_F(ServiceAbsenceEleve, AFailingFollowUpCreationLeavesNoAbsence) {
  C.Liste.SetProxy(mc::IServiceSuiviAbsenceRetard::IID, {});
  Cardinal n = 0;
  EXPECT_THAT(
      Message([&] {
        core::IgnorerResultat(
            S->Creer(shared::ContratDe<mc::TypeAbsenceEleve>(Donnee(P(kLundi), P(kLundi, 7), 0, kACompter)), true, n),
            u"it raises");
      }),
      HasSubstr("Service non recensé"));
  EXPECT_EQ(C.Base->XiAbsenceEleve()->NombreArticles(), 0u);
}

TEST_F(ServiceAbsenceEleve, ARecordNamingAMissingRowIsRefusedBeforeAnythingIsWritten) {
  VerifierRefusLignesAbsentes<objectdb::EExceptionReferencementInvalide>(
      Eleve, Motif(u"Maladie", 0, 0), [&](const TCasLigneAbsente& c, Cardinal& n) {
        sl::TypeAbsenceEleve d = Donnee(P(kLundi), P(kLundi, 7), c.Motif);
        d.NumeroEleve = c.Eleve;
        d.NumeroProfesseur = c.Professeur;
        core::IgnorerResultat(S->Creer(shared::ContratDe<mc::TypeAbsenceEleve>(d), true, n), u"it raises");
      });
  EXPECT_EQ(C.Base->XiAbsenceEleve()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
}

TEST_F(ServiceAbsenceEleve, AReasonChangeHandsOnTheReasonAndToZeroOnlyClearsTheDueDate) {
  const Cardinal lettre = Lettre(u"Maladie"), sms = SMS(u"Maladie");
  const Cardinal motif = Motif(u"Maladie", lettre, sms), dispense = Motif(u"Dispense", 0, 0, true);
  C.Base->ParametresAbsence()->SetReglementAbsenceAuto(true);
  const Cardinal n = Nouvelle(P(kLundi), P(kLundi, 7), 0, 200);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(n, motif, false)));
  sl::TypeAbsenceEleve a = Lu(n);
  EXPECT_EQ(a.NumeroMotif, motif);
  EXPECT_TRUE(a.CauseSante && a.MotifRecevable && a.Reglee);
  EXPECT_FALSE(a.HorsEtablissement);
  EXPECT_EQ(a.NumeroLettreType, lettre);
  EXPECT_EQ(a.NumeroSMSType, sms) << "no look at the guardians here";
  EXPECT_EQ(a.DateEcheance, 1.0);
  EXPECT_EQ(a.DemiJourneesBulletin, 200u);

  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(n, 0, false)));
  const sl::TypeAbsenceEleve zero = Lu(n);
  EXPECT_EQ(zero.NumeroMotif, 0u);
  EXPECT_EQ(zero.NumeroLettreType, lettre);
  EXPECT_EQ(zero.NumeroSMSType, sms);
  EXPECT_TRUE(zero.CauseSante && zero.MotifRecevable && zero.Reglee);
  EXPECT_EQ(zero.DateEcheance, 0.0);

  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(n, dispense, false)));
  EXPECT_EQ(Lu(n).DemiJourneesBulletin, 0u);
  EXPECT_EQ(Lu(n).NumeroLettreType, 0u);

  const sl::TypeAbsenceEleve avant = Lu(n);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMotifAbsence(n, dispense + 10, false), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(n).NumeroMotif, avant.NumeroMotif);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMotifAbsence(n + 10, motif, false), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceAbsenceEleve, ARegroupingReasonChangeMergesTheAbsencesThatThenFollowEachOther) {
  const Cardinal motif = Motif(u"Maladie", 0, 0);
  // Friday's last place, then Monday's first: the weekend is closed.
  const Cardinal vendredi = Nouvelle(P(kLundi + 4, 7), P(kLundi + 4, 7), motif, 50);
  const Cardinal lundi = Nouvelle(P(kLundi + 7), P(kLundi + 7, 3), 0, 100);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(lundi, motif, false)));
  EXPECT_TRUE(C.Base->XiAbsenceEleve()->Existe(lundi)) << "no merge unless asked";
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(lundi, motif, true)));
  EXPECT_FALSE(C.Base->XiAbsenceEleve()->Existe(lundi));
  EXPECT_EQ(Lu(vendredi).PlaceFin, P(kLundi + 7, 3));
}

TEST_F(ServiceAbsenceEleve, AnEndChangeCountsTheExtentItStores) {
  const Cardinal maladie = Motif(u"Maladie", 0, 0), dispense = Motif(u"Dispense", 0, 0, true);
  Proportionnel(true);
  const Cardinal n = Nouvelle(P(kLundi + 28, 2), P(kLundi + 28, 7), maladie, 200);
  // Closed: the report cards' count of the new extent, places 2 and 3.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceFin(n, P(kLundi + 28, 3))));
  EXPECT_EQ(Lu(n).PlaceFin, P(kLundi + 28, 3));
  EXPECT_EQ(Lu(n).DemiJourneesBulletin, 50u);
  Proportionnel(false);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceFin(n, P(kLundi + 28, 5))));
  EXPECT_EQ(Lu(n).DemiJourneesBulletin, 200u);
  // Open: whole half-days to now (Monday to Wednesday: 6), even in proportion
  // (which would count 550).
  Proportionnel(true);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceFin(n, kOuverte)));
  EXPECT_EQ(Lu(n).PlaceFin, kOuverte);
  EXPECT_EQ(Lu(n).DemiJourneesBulletin, 600u);
  // An exemption reason counts nothing once closed.
  const Cardinal d = Nouvelle(P(kLundi + 21), P(kLundi + 21, 7), dispense, 0);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceFin(d, P(kLundi + 22, 7))));
  EXPECT_EQ(Lu(d).DemiJourneesBulletin, 0u);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPlaceFin(d + 10, 3), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceAbsenceEleve, TheArrayCountTakesWholeOrProportionalHalfDaysWhateverTheReason) {
  const Cardinal dispense = Motif(u"Dispense", 0, 0, true);
  const Cardinal a = Nouvelle(P(kLundi, 2), P(kLundi, 5), dispense, 0), b = Nouvelle(P(kLundi + 1, 2), P(kLundi + 1, 5));
  EXPECT_EQ(S->AffecterDJBulletinAbsenceTableau({a, b}, true, O::OOT_ContinuerSiErreur).Get(), nullptr);
  EXPECT_EQ(Lu(a).DemiJourneesBulletin, 200u);
  EXPECT_EQ(Lu(b).DemiJourneesBulletin, 200u);
  const TRef<core::IResultat> r = S->AffecterDJBulletinAbsenceTableau({a, b + 10, b}, false, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(Lu(a).DemiJourneesBulletin, 100u);
  EXPECT_EQ(Lu(b).DemiJourneesBulletin, 100u);
}

TEST_F(ServiceAbsenceEleve, CheckedSettersRefuseAMissingRowAndChangeNothing) {
  const Cardinal n = Nouvelle(P(kLundi), P(kLundi, 7));
  const sl::TypeAbsenceEleve avant = Lu(n);
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> refus[] = {
      {"letter", [&] { return S->ModifierLettreType(n, 999); }},
      {"company letter", [&] { return S->ModifierLettreTypeEntreprise(n, 999); }},
      {"teacher", [&] { return S->ModifierNumeroProfesseur(n, 999); }},
      {"SMS", [&] { return S->ModifierSMSType(n, 999); }},
  };
  for (const auto& [nom, appel] : refus) {
    EXPECT_ANY_THROW(core::IgnorerResultat(appel(), u"it raises")) << nom;
    const sl::TypeAbsenceEleve apres = Lu(n);
    EXPECT_EQ(apres.NumeroLettreType, avant.NumeroLettreType) << nom;
    EXPECT_EQ(apres.NumeroLettreTypeEntreprise, 0u) << nom;
    EXPECT_EQ(apres.NumeroProfesseur, 0u) << nom;
    EXPECT_EQ(apres.NumeroSMSType, avant.NumeroSMSType) << nom;
  }
  const Cardinal lettre = Lettre(u"Convocation");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPourPublipostage(n, lettre, 40600.5, true)));
  EXPECT_EQ(Lu(n).NumeroLettreType, lettre);
  EXPECT_EQ(Lu(n).DateEcheance, 40600.5);
  EXPECT_TRUE(Lu(n).Selectionnee);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLettreTypeEntreprise(n, lettre)));
  EXPECT_EQ(Lu(n).NumeroLettreTypeEntreprise, lettre);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceDebut(n, P(kLundi, 2))));
  EXPECT_EQ(Lu(n).PlaceDebut, P(kLundi, 2));
  EXPECT_EQ(Lu(n).DemiJourneesBulletin, avant.DemiJourneesBulletin) << "no recount";
}

TEST_F(ServiceAbsenceEleve, ArraySettersChangeEachNumberAndReportTheMissingOne) {
  const Cardinal a = Nouvelle(P(kLundi), P(kLundi, 7)), b = Nouvelle(P(kLundi + 1), P(kLundi + 1, 7));
  const TRef<core::IResultat> r = S->ModifierReglementTableau({a, b + 10, b}, true, O::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Lu(a).Reglee && Lu(b).Reglee);
  EXPECT_EQ(S->ModifierSelectionSMSTableau({a, b}, true, O::OOT_ContinuerSiErreur).Get(), nullptr);
  EXPECT_TRUE(Lu(a).SMSSelectionne && Lu(b).SMSSelectionne);
  EXPECT_ANY_THROW(
      core::IgnorerResultat(S->ModifierDateEcheanceTableau({b + 10, a}, 40700, O::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_NE(Lu(a).DateEcheance, 40700) << "left untried after the failure";
}

TEST_F(ServiceAbsenceEleve, DeletionTakesTheFileElementsThenTheFollowUpsThenTheAbsence) {
  const Cardinal n = Nouvelle(P(kLundi), P(kLundi, 7)), autre = Nouvelle(P(kLundi + 1), P(kLundi + 1, 7));
  const TCardinalDynArray suivis = Suivis(n);
  const Cardinal e1 = Element(n);
  bool suiviPresent = false;
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) {
    suiviPresent = C.Base->XiSuiviAbsenceRetard()->Existe(suivis[0]);
    DetruireElements(A);
  };
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n, true)));
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau([" + std::to_string(e1) + "],_)"));
  EXPECT_TRUE(suiviPresent) << "the elements go first";
  EXPECT_FALSE(C.Base->XiAbsenceEleve()->Existe(n));
  EXPECT_THAT(Suivis(n), IsEmpty());
  EXPECT_TRUE(C.Base->XiAbsenceEleve()->Existe(autre));
  EXPECT_EQ(Suivis(autre).size(), 1u);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n, true), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0, true), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceAbsenceEleve, AFailingCascadeLeavesTheAbsenceItsFollowUpAndItsElements) {
  const Cardinal n = Nouvelle(P(kLundi), P(kLundi, 7));
  const TCardinalDynArray suivis = Suivis(n);
  const Cardinal element = Element(n);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n, true), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(C.Base->XiAbsenceEleve()->Existe(n));
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) { DetruireElements(A); };
  Faux.Recenser<mc::IServiceSuiviAbsenceRetard>().Reaction = [&](const std::string& AOp, void* const*) {
    if (AOp != "SupprimerTableau") return;
    C.Base->XiSuiviAbsenceRetard()->DetruireCS(suivis[0]);
    throw std::runtime_error("suivi refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(n, true), u"it raises"); }), "suivi refusé");
  EXPECT_TRUE(C.Base->XiAbsenceEleve()->Existe(n));
  EXPECT_TRUE(C.Base->XiSuiviAbsenceRetard()->Existe(suivis[0]));
  EXPECT_TRUE(C.Base->XiElementDossier()->Existe(element));
}

// --- the meals an absence covers

// The student takes his lunch every day at school.
class AbsencesEtRepas : public ServiceAbsenceEleve {
 protected:
  AbsencesEtRepas() {
    C.Persister(C.Base->XiAbsenceRepas(), u"AbsenceRepas");
    C.Persister(C.Base->XiRegimeEleve(), u"RegimeEleve");
    C.Creer<TServiceAbsenceRepas>();
    using G = model::params::TypeGenreRepasEleve;
    const Cardinal regime = Ligne(C.Base->XiRegimeEleve(), [](sh::TypeRegimeEleve& r) {
      r.LibelleCourt = u"DP";
      r.GenreRegime = {G::RepasMidi};
    });
    auto e = C.Base->XiEleve()->Get(Eleve);
    e.InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime = regime;
    for (auto& jour : e.RegimeHebdomadaire) jour.Inclure(G::RepasMidi);
    C.Base->XiEleve()->ModifierArticle(Eleve, e);
  }
  // The student's days with a planned missed lunch.
  std::vector<core::TDateTime> RepasPrevus() {
    std::vector<core::TDateTime> jours;
    for (const Cardinal n : C.Base->XiAbsenceRepas()->NumerosArticles()) {
      const sl::TypeAbsenceRepas r = C.Base->XiAbsenceRepas()->Get(n);
      if (r.NumeroEleve == Eleve &&
          r.GenreAbsenceRepas[model::params::TypeGenreRepasEleve::RepasMidi].Contient(
              model::shared::TypeEtatAbsenceRepas::EAR_Prevue))
        jours.push_back(r.DateRepas);
    }
    std::sort(jours.begin(), jours.end());
    return jours;
  }
};

TEST_F(AbsencesEtRepas, ACreationPlansTheLunchesToComeItCovers) {
  // From Thursday's afternoon, after its lunch, to Friday's morning; an
  // absence of the past plans nothing.
  Nouvelle(P(kLundi + 31, 4), P(kLundi + 32, 3));
  Nouvelle(P(kLundi + 22), P(kLundi + 22, 7));
  EXPECT_THAT(RepasPrevus(), ElementsAre(kLundi + 32));
}

TEST_F(AbsencesEtRepas, TheArrayDeletionGivesBackTheMealsOfEveryAbsence) {
  const Cardinal a = Nouvelle(P(kLundi + 31), P(kLundi + 31, 7)), b = Nouvelle(P(kLundi + 32), P(kLundi + 32, 7));
  const Cardinal c = Nouvelle(P(kLundi + 35), P(kLundi + 35, 7));
  ASSERT_EQ(RepasPrevus().size(), 3u);
  EXPECT_EQ(S->SupprimerTableau({a, b}, O::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_THAT(RepasPrevus(), ElementsAre(kLundi + 35));
  // A single deletion may keep them.
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(c, false)));
  EXPECT_THAT(RepasPrevus(), ElementsAre(kLundi + 35));
  EXPECT_EQ(C.Base->XiAbsenceEleve()->NombreArticles(), 0u);
}

// --- fitting to the worked days

class AbsencesJoursOuvres : public ServiceAbsenceEleve {
 protected:
  AbsencesJoursOuvres() { C.Persister(C.Base->XiJourFerie(), u"JourFerie"); }
  void Ferie(core::TDateTime AJour) {
    Ligne(C.Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
      j.DateDebut = AJour;
      j.DateFin = AJour + 0.999;
    });
  }
};

TEST_F(AbsencesJoursOuvres, OneDayAbsencesOnClosedDaysGoAndTheOthersMoveOntoWorkedDays) {
  const Cardinal maladie = Motif(u"Maladie", 0, 0);
  const Cardinal dimanche = Nouvelle(P(kLundi + 6, 2), P(kLundi + 6, 5));
  const Cardinal ferie = Nouvelle(P(kLundi + 9), P(kLundi + 9, 7));
  // Saturday to Tuesday: starts on Monday once fitted.
  const Cardinal samedi = Nouvelle(P(kLundi + 12), P(kLundi + 15, 7), maladie, 0);
  const Cardinal mardi = Nouvelle(P(kLundi + 1), P(kLundi + 1, 7));
  Ferie(kLundi + 9);
  EXPECT_EQ(S->ConvertirAbsencesSuivantJoursOuvresEtFeries(true).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiAbsenceEleve()->Existe(dimanche));
  EXPECT_FALSE(C.Base->XiAbsenceEleve()->Existe(ferie));
  EXPECT_THAT(Suivis(dimanche), IsEmpty());
  ASSERT_TRUE(C.Base->XiAbsenceEleve()->Existe(samedi));
  EXPECT_EQ(Lu(samedi).PlaceDebut, P(kLundi + 14));
  EXPECT_EQ(Lu(samedi).PlaceFin, P(kLundi + 15, 7));
  EXPECT_EQ(Lu(samedi).DemiJourneesBulletin, 400u) << "recounted";
  EXPECT_TRUE(C.Base->XiAbsenceEleve()->Existe(mardi));
}

TEST_F(AbsencesJoursOuvres, TheConversionAnswersNilEvenWhenAnAbsenceCannotMove) {
  // Moved to Monday's first place, the weekend one would take the place of
  // the Monday one of another reason: the table refuses, the walk goes on.
  const Cardinal maladie = Motif(u"Maladie", 0, 0), sport = Motif(u"Sport", 0, 0);
  const Cardinal samedi = Nouvelle(P(kLundi + 5), P(kLundi + 7, 7), maladie, 0);
  const Cardinal lundi = Nouvelle(P(kLundi + 7), P(kLundi + 7, 3), sport, 100);
  EXPECT_EQ(S->ConvertirAbsencesSuivantJoursOuvresEtFeries(false).Get(), nullptr);
  ASSERT_TRUE(C.Base->XiAbsenceEleve()->Existe(samedi));
  EXPECT_EQ(Lu(samedi).PlaceDebut, P(kLundi + 5));
  EXPECT_EQ(Lu(lundi).PlaceDebut, P(kLundi + 7));
  EXPECT_EQ(Lu(lundi).DemiJourneesBulletin, 100u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_absence_eleve_test
