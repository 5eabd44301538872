// The lateness service: the templates a new lateness takes (its reason's,
// or the unknown reason's settings, the SMS only for a guardian taking
// SMS), the follow-up made with it, the deletion's cascades in one
// transaction, the reason change, the refusals, and the walk that deletes
// the lateness of closed days.
#include "services/product/ImplServiceVlq_Retard.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/EssaiLignesAbsentes_test.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/GrilleEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_retard_test {
namespace {

namespace sl = model::schoollife;
namespace sh = model::shared;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ServiceRetard : public ::testing::Test {
 protected:
  ServiceRetard() {
    C.Persister(C.Base->XiRetard(), u"Retard");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    C.Creer<TServiceSuiviAbsenceRetard>();
    C.Creer<TServiceRetard>();
    S = mc::Acceder<mc::IServiceRetard>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    LettreInconnue = Lettre(u"Retard sans motif");
    SMSInconnu = SMS(u"Retard sans motif");
  }
  // An element attaching lateness ARetard to a file of its own; the
  // element service's fake deletes what it is given.
  Cardinal Element(Cardinal ARetard) {
    C.Base->XiDossier()->SetAutoriserTousReferencementsNuls(true);
    const Cardinal dossier = Ligne(C.Base->XiDossier(), [](model::schoollife::TypeDossier&) {});
    return Ligne(C.Base->XiElementDossier(), [&](model::schoollife::TypeElementDossier& e) {
      e.NumeroDossier = dossier;
      e.GenreElement = model::schoollife::TypeGenreElementDossier::GE_Retard;
      e.NumeroElement = ARetard;
    });
  }
  void DetruireElements(void* const* A) {
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) C.Base->XiElementDossier()->DetruireCS(n);
  }

  Cardinal Lettre(const String& ALibelle) {
    return Ligne(C.Base->XiLettreType(), [&](sh::TypeLettreType& l) { l.Libelle = ALibelle; });
  }
  Cardinal SMS(const String& ALibelle) {
    return Ligne(C.Base->XiSMSType(), [&](sh::TypeSMSType& s) { s.Libelle = ALibelle; });
  }
  Cardinal Motif(const String& ALibelle, Cardinal ALettre, Cardinal ASMS) {
    return Ligne(C.Base->XiMotifRetard(), [&](sl::TypeMotifRetard& m) {
      m.Libelle = ALibelle;
      m.NumeroLettreType = ALettre;
      m.NumeroSMSType = ASMS;
    });
  }
  // The unknown reason's templates, by ident as the settings keep them.
  void ModelesInconnus(Cardinal ALettre, Cardinal ASMS) {
    model::params::TypeInfosMotifInconnu i = C.Base->ParametresAbsence()->InfosMotifInconnu();
    i.IdentLettreTypeRetard = ALettre ? C.Base->XiLettreType()->NumeroEnIdent(ALettre) : 0;
    i.IdentSMSTypeRetard = ASMS ? C.Base->XiSMSType()->NumeroEnIdent(ASMS) : 0;
    C.Base->ParametresAbsence()->SetInfosMotifInconnu(i);
  }
  // A guardian of the student with that mobile number and SMS choice.
  void Gardien(const String& AMobile, bool ASMS) {
    const Cardinal c = Ligne(C.Base->XiCoordonnees(), [&](sh::TypeCoordonnees& x) {
      x.TelephonePortable.Numero = AMobile;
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
  Cardinal Nouveau(Cardinal AMotif = 0, Cardinal APlace = 40) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(Eleve, APlace, AMotif, 12, u"0751234A", 0, n)));
    return n;
  }
  sl::TypeRetard Lu(Cardinal ANumero) { return C.Base->XiRetard()->Get(ANumero); }
  TCardinalDynArray Suivis(Cardinal ARetard) {
    return C.Base->XiSuiviAbsenceRetard()->NumerosArticlesDElementNumeroEtGenre(ARetard,
                                                                                 sl::TypeGenreSuivi::SuiviRetard);
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceRetard> S;
  Cardinal Eleve = 0, LettreInconnue = 0, SMSInconnu = 0;
};

TEST_F(ServiceRetard, WithoutReasonOrSMSGuardianTheUnknownReasonsLetterIsTakenAndNoSMS) {
  struct Cas {
    const char* Nom;
    bool AvecLettre;  // the setting names a letter template
    core::TDateTime Echeance;
  };
  for (const Cas& c : {Cas{"lettre", true, 1.0}, Cas{"aucune", false, 0.0}}) {
    ModelesInconnus(c.AvecLettre ? LettreInconnue : 0, SMSInconnu);
    const sl::TypeRetard r = Lu(Nouveau(0, c.AvecLettre ? 40 : 41));
    EXPECT_EQ(r.NumeroLettreType, c.AvecLettre ? LettreInconnue : 0u) << c.Nom;
    EXPECT_EQ(r.NumeroSMSType, 0u) << c.Nom;
    EXPECT_EQ(r.DateEcheance, c.Echeance) << c.Nom;
  }
}

TEST_F(ServiceRetard, TheSMSTemplateComesOnlyForAGuardianTakingSMSWithAMobile) {
  const Cardinal lettre = Lettre(u"Retard transport"), sms = SMS(u"Retard transport");
  const Cardinal motif = Motif(u"Transport", lettre, sms);
  // Taking SMS without a mobile, or a mobile without SMS: still no SMS.
  Gardien(u"", true);
  Gardien(u"0612345678", false);
  const sl::TypeRetard sans = Lu(Nouveau(motif, 40));
  EXPECT_EQ(sans.NumeroLettreType, lettre);
  EXPECT_EQ(sans.NumeroSMSType, 0u);
  Gardien(u"0698765432", true);
  const sl::TypeRetard avec = Lu(Nouveau(motif, 41));
  EXPECT_EQ(avec.NumeroLettreType, lettre);
  EXPECT_EQ(avec.NumeroSMSType, sms);
  EXPECT_EQ(avec.DateEcheance, 1.0);
  // Without a reason, the unknown reason's SMS.
  ModelesInconnus(LettreInconnue, SMSInconnu);
  EXPECT_EQ(Lu(Nouveau(0, 42)).NumeroSMSType, SMSInconnu);
}

TEST_F(ServiceRetard, CreationWritesItsFieldsAndExactlyOneLatenessFollowUp) {
  const Cardinal n = Nouveau(0, 57);
  const sl::TypeRetard r = Lu(n);
  EXPECT_EQ(r.NumeroEleve, Eleve);
  EXPECT_EQ(r.Place, 57u);
  EXPECT_EQ(r.Duree, 12u);
  EXPECT_EQ(r.NumeroRNE, u"0751234A");
  ASSERT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 1u);
  const TCardinalDynArray suivis = Suivis(n);
  ASSERT_EQ(suivis.size(), 1u);
  const sl::TypeSuiviAbsenceRetard s = C.Base->XiSuiviAbsenceRetard()->Get(suivis[0]);
  EXPECT_EQ(s.GenreSuivi, sl::TypeGenreSuivi::SuiviRetard);
  EXPECT_EQ(s.NumeroElement, n);
  EXPECT_EQ(s.Envoi.NumeroMedia, 0u);

  // The establishment number is cut to 8; the model record gets its follow-up too.
  Cardinal m = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(Eleve, 58, 0, 0, u"0751234ABCD", 0, m)));
  EXPECT_EQ(Lu(m).NumeroRNE, u"0751234A");
  sl::TypeRetard modele = Lu(m);
  modele.Place = 59;
  Cardinal copie = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypeRetard>(modele), copie)));
  EXPECT_EQ(Suivis(copie).size(), 1u);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 3u);
}

TEST_F(ServiceRetard, AMissingReasonStudentOrTeacherIsRefusedBeforeAnythingIsWritten) {
  VerifierRefusLignesAbsentes<objectdb::EExceptionArticleInexistant>(
      Eleve, Motif(u"Panne", 0, 0), [&](const TCasLigneAbsente& c, Cardinal& n) {
        core::IgnorerResultat(S->Creer(c.Eleve, 40, c.Motif, 5, u"", c.Professeur, n), u"it raises");
      });
  EXPECT_EQ(C.Base->XiRetard()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
}

TEST_F(ServiceRetard, AFailingFollowUpCreationLeavesNoLateness) {
  C.Liste.SetProxy(mc::IServiceSuiviAbsenceRetard::IID, {});
  Cardinal n = 0;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Creer(Eleve, 40, 0, 5, u"", 0, n), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_EQ(C.Base->XiRetard()->NombreArticles(), 0u);
}

TEST_F(ServiceRetard, ResettingTheReasonTakesTheDefaultLetterAndKeepsTheSMS) {
  const Cardinal lettre = Lettre(u"Retard bus"), sms = SMS(u"Retard bus");
  const Cardinal motif = Motif(u"Bus", lettre, sms);
  Gardien(u"0698765432", true);
  const Cardinal n = Nouveau(motif);
  ASSERT_EQ(Lu(n).NumeroSMSType, sms);
  ModelesInconnus(LettreInconnue, SMSInconnu);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifRetard(n, 0)));
  EXPECT_EQ(Lu(n).NumeroMotif, 0u);
  EXPECT_EQ(Lu(n).NumeroLettreType, LettreInconnue);
  EXPECT_EQ(Lu(n).NumeroSMSType, sms);
  EXPECT_EQ(Lu(n).DateEcheance, 1.0);
  // A reason without letter: none, and no due date.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifRetard(n, Motif(u"Sans lettre", 0, 0))));
  EXPECT_EQ(Lu(n).NumeroLettreType, 0u);
  EXPECT_EQ(Lu(n).DateEcheance, 0.0);
  EXPECT_EQ(Lu(n).NumeroSMSType, sms);
  // A missing reason changes nothing.
  const sl::TypeRetard avant = Lu(n);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMotifRetard(n, 999), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(n).NumeroMotif, avant.NumeroMotif);
}

TEST_F(ServiceRetard, TheMailMergeChangeWritesItsThreeFieldsAndRefusesAMissingTemplate) {
  const Cardinal n = Nouveau();
  const Cardinal lettre = Lettre(u"Convocation");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPourPublipostage(n, lettre, 46010.5, true)));
  EXPECT_EQ(Lu(n).NumeroLettreType, lettre);
  EXPECT_EQ(Lu(n).DateEcheance, 46010.5);
  EXPECT_TRUE(Lu(n).Selectionne);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPourPublipostage(n, lettre + 50, 0, false), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lu(n).NumeroLettreType, lettre);
  EXPECT_TRUE(Lu(n).Selectionne);
}

TEST_F(ServiceRetard, DeletionTakesTheFileElementsThenTheFollowUpThenTheLateness) {
  const Cardinal n = Nouveau(), autre = Nouveau(0, 41);
  const TCardinalDynArray suivis = Suivis(n);
  const Cardinal e1 = Element(n), e2 = Element(n);
  bool suiviPresent = false;
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) {
    suiviPresent = C.Base->XiSuiviAbsenceRetard()->Existe(suivis[0]);
    DetruireElements(A);
  };
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau([" + std::to_string(e1) + "," +
                                        std::to_string(e2) + "],_)"));
  EXPECT_TRUE(suiviPresent) << "the elements go first";
  EXPECT_FALSE(C.Base->XiRetard()->Existe(n));
  EXPECT_THAT(Suivis(n), IsEmpty());
  EXPECT_TRUE(C.Base->XiRetard()->Existe(autre));
  EXPECT_EQ(Suivis(autre).size(), 1u);
  // A lateness no element names calls no element service.
  Faux.Journal.clear();
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(autre)));
  EXPECT_THAT(Faux.Journal, IsEmpty());
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(autre), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceRetard, AFailingCascadeLeavesTheLatenessItsFollowUpAndItsElements) {
  const Cardinal n = Nouveau();
  const TCardinalDynArray suivis = Suivis(n);
  const Cardinal element = Element(n);
  // No element service: the framework's refusal, nothing deleted.
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(C.Base->XiRetard()->Existe(n));
  EXPECT_EQ(Suivis(n), suivis);
  // The follow-ups' deletion fails after the elements' went: all come back.
  Faux.Recenser<mc::IServiceElementDossier>().Reaction = [&](const std::string&, void* const* A) { DetruireElements(A); };
  Faux.Recenser<mc::IServiceSuiviAbsenceRetard>().Reaction = [&](const std::string& AOp, void* const*) {
    if (AOp != "SupprimerTableau") return;
    C.Base->XiSuiviAbsenceRetard()->DetruireCS(suivis[0]);
    throw std::runtime_error("suivi refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), "suivi refusé");
  EXPECT_THAT(Faux.Journal, ElementsAre("ElementDossier.SupprimerTableau([" + std::to_string(element) + "],_)",
                                        "SuiviAbsenceRetard.SupprimerTableau([" + std::to_string(suivis[0]) + "],_)"));
  EXPECT_TRUE(C.Base->XiRetard()->Existe(n));
  EXPECT_TRUE(C.Base->XiSuiviAbsenceRetard()->Existe(suivis[0]));
  EXPECT_TRUE(C.Base->XiElementDossier()->Existe(element));
}

TEST_F(ServiceRetard, TheArrayDeletionStopsAtAMissingLatenessWhenCancellingOnError) {
  const Cardinal a = Nouveau(0, 40), b = Nouveau(0, 41);
  EXPECT_ANY_THROW(core::IgnorerResultat(
      S->SupprimerTableau({a, b + 10, b}, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_FALSE(C.Base->XiRetard()->Existe(a));
  EXPECT_TRUE(C.Base->XiRetard()->Existe(b));
  EXPECT_EQ(S->SupprimerTableau({b}, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
}

// --- the walk over closed days

class RetardsJoursOuvres : public ServiceRetard {
 protected:
  RetardsJoursOuvres() {
    C.Persister(C.Base->XiJourFerie(), u"JourFerie");
    // Monday 6 September 2010, a year of 52 weeks, every day open.
    shared::essai::GrilleVingtPlaces(*C.Base->ParametresGrille(), {true, true, true, true, true, true, true});
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
  }
  Cardinal PlaceDu(core::TDateTime ADate, Cardinal ADecalage = 3) {
    return static_cast<Cardinal>(C.Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate)) + ADecalage;
  }
  static constexpr core::TDateTime kLundi = 40427;  // 6 September 2010
};

TEST_F(RetardsJoursOuvres, WithNoClosedDayAndNoHolidayNothingIsDeleted) {
  const Cardinal lundi = Nouveau(0, PlaceDu(kLundi)), samedi = Nouveau(0, PlaceDu(kLundi + 5)),
                 dimanche = Nouveau(0, PlaceDu(kLundi + 13));
  ASSERT_EQ(C.Base->RequetesPlaces()->PlaceAnnuelleEnDate(Lu(samedi).Place), kLundi + 5);
  EXPECT_EQ(S->ConvertirSuivantJoursOuvresEtFeries().Get(), nullptr);
  for (const Cardinal n : {lundi, samedi, dimanche}) EXPECT_TRUE(C.Base->XiRetard()->Existe(n)) << n;
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 3u);
}

TEST_F(RetardsJoursOuvres, TheLatenessOfAClosedWeekdayOrOfAHolidayGoesWithItsFollowUp) {
  const Cardinal lundi = Nouveau(0, PlaceDu(kLundi)), mardi = Nouveau(0, PlaceDu(kLundi + 1)),
                 samedi = Nouveau(0, PlaceDu(kLundi + 5));
  shared::essai::GrilleVingtPlaces(*C.Base->ParametresGrille(), {true, true, true, true, true, false, false});
  Ligne(C.Base->XiJourFerie(), [](model::assessment::TypeJourFerie& j) {
    j.DateDebut = kLundi + 1;
    j.DateFin = kLundi + 1;
  });
  ASSERT_TRUE(core::essai::SansErreur(S->ConvertirSuivantJoursOuvresEtFeries()));
  EXPECT_TRUE(C.Base->XiRetard()->Existe(lundi));
  EXPECT_FALSE(C.Base->XiRetard()->Existe(mardi));
  EXPECT_FALSE(C.Base->XiRetard()->Existe(samedi));
  EXPECT_THAT(Suivis(mardi), IsEmpty());
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 1u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_retard_test
