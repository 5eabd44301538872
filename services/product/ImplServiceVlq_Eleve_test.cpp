// The students' service: the row setters and their checks, the array
// variants that count no success, creation with its accounts, brevet row
// and first class, the identity changes, the deletion and its cascades, the
// leaving date and the exam change.
#include "services/product/ImplServiceVlq_Eleve.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "business/assessment/BaseVlqCourante.h"
#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "services/product/ImplServiceVlq_PassageInfirmerie.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/shared/ImplServiceQdr_EleveHistorique.h"

namespace services::product::essai::impl_service_vlq_eleve_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using as::TypeEtatAttestation;
using as::TypeGenreAnnee;
using TRepas = as::TypeRepasEleve;
using model::params::TypeGenreRepasEleve;

template <class E, class C>
E Vers(C AValeur) {
  return static_cast<E>(static_cast<uint8_t>(AValeur));
}
const mc::TypeRepasEleve& Contrat(const TRepas& ARepas) { return shared::ContratDe<mc::TypeRepasEleve>(ARepas); }

class TEleves : public TEssaiEleves {
 protected:
  TEleves() { T().AjouterHook(&Ecritures); }
  ~TEleves() override { T().EnleverHook(&Ecritures); }
  TCompteurModifications Ecritures;
};

// --- setters

struct TCasSetter {
  const char* Nom;
  std::function<TRef<core::IResultat>(TServiceEleve&, Cardinal)> Avant;  // may be empty
  std::function<TRef<core::IResultat>(TServiceEleve&, Cardinal)> Operation;
  std::function<void(const as::TypeEleve&)> Verifier;
  int Ecritures;  // writes of the row by the operation itself
};

TEST_F(TEleves, EachSetterChangesItsFieldWithItsRule) {
  const Cardinal mef = Ligne(C.Base->XiMEF(), [](model::shared::TypeMEF&) {});
  const Cardinal examen = Ligne(C.Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire&) {});
  const TCasSetter cas[] = {
      {"redoublant, always the current year", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierRedoublantStatut(e, true); },
       [](const as::TypeEleve& e) {
         EXPECT_TRUE(e.InfoAnnees[TypeGenreAnnee::IA_Encours].Redoublant);
         EXPECT_FALSE(e.InfoAnnees[TypeGenreAnnee::IA_Precedente].Redoublant);
       },
       1},
      {"MEF of the year, already stored: no write",
       [&](TServiceEleve& s, Cardinal e) { return s.ModifierMEFPourLAnnee(e, mef, Vers<mc::TypeGenreAnnee>(TypeGenreAnnee::IA_Encours)); },
       [&](TServiceEleve& s, Cardinal e) { return s.ModifierMEFPourLAnnee(e, mef, Vers<mc::TypeGenreAnnee>(TypeGenreAnnee::IA_Encours)); },
       [&](const as::TypeEleve& e) { EXPECT_EQ(e.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroMEF, mef); }, 0},
      {"MEF of the year, another one", nullptr,
       [&](TServiceEleve& s, Cardinal e) { return s.ModifierMEFPourLAnnee(e, mef, Vers<mc::TypeGenreAnnee>(TypeGenreAnnee::IA_Precedente)); },
       [&](const as::TypeEleve& e) { EXPECT_EQ(e.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF, mef); }, 1},
      {"previous MEF, unchanged: no write", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierMEFAnneePrecedente(e, 0); },
       [](const as::TypeEleve& e) { EXPECT_EQ(e.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF, 0u); }, 0},
      {"history of arts without exam: nothing", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierOptionHistoireDesArts(e, true); },
       [](const as::TypeEleve& e) { EXPECT_FALSE(e.OptionHistoireDesArts); }, 0},
      {"history of arts with an exam",
       [&](TServiceEleve&, Cardinal e) -> TRef<core::IResultat> {
         auto x = C.Base->XiEleve()->Get(e);
         x.NumeroExamenScolaire = examen;
         C.Base->XiEleve()->ModifierCS(e, x);
         return {};
       },
       [](TServiceEleve& s, Cardinal e) { return s.ModifierOptionHistoireDesArts(e, true); },
       [](const as::TypeEleve& e) { EXPECT_TRUE(e.OptionHistoireDesArts); }, 1},
      {"ASSR1 not delivered clears its date", [](TServiceEleve& s, Cardinal e) { return s.ModifierDateASSR1(e, 45000); },
       [](TServiceEleve& s, Cardinal e) { return s.ModifierASSR1(e, Vers<mc::TypeEtatAttestation>(TypeEtatAttestation::ATT_NonDelivree)); },
       [](const as::TypeEleve& e) {
         EXPECT_EQ(e.ASSR1, TypeEtatAttestation::ATT_NonDelivree);
         EXPECT_EQ(e.DateASSR1, 0);
       },
       1},
      {"ASSR1 delivered keeps its date", [](TServiceEleve& s, Cardinal e) { return s.ModifierDateASSR1(e, 45000); },
       [](TServiceEleve& s, Cardinal e) { return s.ModifierASSR1(e, Vers<mc::TypeEtatAttestation>(TypeEtatAttestation::ATT_Delivree)); },
       [](const as::TypeEleve& e) {
         EXPECT_EQ(e.ASSR1, TypeEtatAttestation::ATT_Delivree);
         EXPECT_EQ(e.DateASSR1, 45000);
       },
       1},
      {"second first name trimmed", nullptr, [](TServiceEleve& s, Cardinal e) { return s.ModifierPrenom2(e, u" Marie "); },
       [](const as::TypeEleve& e) { EXPECT_EQ(e.Prenom2, u"Marie"); }, 1},
      {"national-registry number and code", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierNumeroGEPEleve(e, u"1234-0750001A"); },
       [](const as::TypeEleve& e) {
         EXPECT_EQ(e.NumEleveGEP, 1234u);
         EXPECT_EQ(e.NumeroRNE, u"0750001A");
       },
       1},
      {"a second hyphen stays in the code", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierNumeroGEPEleve(e, u"12-07-50"); },
       [](const as::TypeEleve& e) {
         EXPECT_EQ(e.NumEleveGEP, 12u);
         EXPECT_EQ(e.NumeroRNE, u"07-50");
       },
       1},
      {"ASSR level 2", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierNiveauASSR(e, static_cast<mc::TypeNiveauASSR>(2)); },
       [](const as::TypeEleve& e) {
         EXPECT_EQ(e.ASSR1, TypeEtatAttestation::ATT_NonRempli);
         EXPECT_EQ(e.ASSR2, TypeEtatAttestation::ATT_Delivree);
       },
       1},
      {"one day's meals", nullptr,
       [](TServiceEleve& s, Cardinal e) { return s.ModifierRegimeQuotidien(e, Contrat(TRepas{TypeGenreRepasEleve::RepasSoir}), 6); },
       [](const as::TypeEleve& e) {
         EXPECT_TRUE(e.RegimeHebdomadaire[6].Contient(TypeGenreRepasEleve::RepasSoir));
         EXPECT_TRUE(e.RegimeHebdomadaire[5].EstVide());
       },
       1},
  };
  for (const TCasSetter& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Cardinal e = Eleve(u"Setter");
    if (c.Avant) {
      ASSERT_TRUE(core::essai::SansErreur(c.Avant(*S, e)));
    }
    const int avant = Ecritures.Nombre;
    EXPECT_EQ(c.Operation(*S, e).Get(), nullptr);
    EXPECT_EQ(Ecritures.Nombre - avant, c.Ecritures);
    c.Verifier(Get(e));
    T().DetruireCS(e);
  }
}

TEST_F(TEleves, RefusedSettersRaiseAClearErrorAndWriteNothing) {
  const Cardinal e = Eleve(u"Refus");
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> cas[] = {
      {"previous MEF not a row", [&] { return S->ModifierMEFAnneePrecedente(e, 99); }},
      {"country not a row", [&] { return S->ModifierPays(e, 99); }},
      {"day 7", [&] { return S->ModifierRegimeQuotidien(e, Contrat(TRepas{TypeGenreRepasEleve::RepasMidi}), 7); }},
      {"registry number not a number", [&] { return S->ModifierNumeroGEPEleve(e, u"12a-0750001A"); }},
      {"registry number without code", [&] { return S->ModifierNumeroGEPEleve(e, u"1234"); }},
      {"missing student", [&] { return S->ModifierEmail(e + 100, u"x@y"); }},
  };
  const auto leve = [](const std::function<TRef<core::IResultat>()>& AAppel) {
    return Message([&] { core::IgnorerResultat(AAppel(), u"it raises"); });
  };
  for (const auto& [nom, appel] : cas) {
    SCOPED_TRACE(nom);
    EXPECT_NE(leve(appel), "no exception");
  }
  EXPECT_THAT(leve(cas[2].second), HasSubstr("de 0 à 6"));
  EXPECT_EQ(Ecritures.Nombre, 0);
  EXPECT_EQ(Get(e).NumEleveGEP, 0u);
}

TEST_F(TEleves, TheSetterArraysGoOnAfterAMissingStudent) {
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B");
  const TRef<core::IResultat> r = S->ModifierSMSAutoriseTableau({a, 999, b}, true, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  EXPECT_TRUE(Get(a).SMSAutorise);
  EXPECT_TRUE(Get(b).SMSAutorise);
}

TEST_F(TEleves, EveningMealsAlreadyTakenCountNeitherSuccessNorFailure) {
  core::TCardinalDynArray eleves;
  for (const char16_t* nom : {u"Soir1", u"Soir2"}) {
    const Cardinal e = Eleve(nom);
    for (Cardinal d = 0; d <= 6; ++d)
      ASSERT_TRUE(
          core::essai::SansErreur(S->ModifierRegimeQuotidien(e, Contrat(TRepas{TypeGenreRepasEleve::RepasSoir}), d)));
    eleves.push_back(e);
  }
  const int avant = Ecritures.Nombre;
  EXPECT_EQ(S->ModifierRepasSoirTableau(eleves, true, OOT::OOT_ContinuerSiErreur).Get(), nullptr);
  const TRef<core::IResultat> r = S->ModifierRepasSoirTableau(eleves, true, OOT::OOT_ContinuerSiErreurRetourSucces);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_TRUE(t->GetEchecs().empty());
  EXPECT_EQ(Ecritures.Nombre, avant);
  // Taking the midday meal off two days a student has it counts one success a day.
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierRegimeQuotidien(eleves[0], Contrat(TRepas{TypeGenreRepasEleve::RepasMidi}), 1)));
  ASSERT_TRUE(core::essai::SansErreur(
      S->ModifierRegimeQuotidien(eleves[0], Contrat(TRepas{TypeGenreRepasEleve::RepasMidi}), 2)));
  const TRef<core::IResultat> midi = S->ModifierRepasMidiTableau(eleves, false, OOT::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(core::Interroger<objectdb::IResultatOperationTableau>(midi.Get())->GetNombreSucces(), 2);
  EXPECT_TRUE(Get(eleves[0]).RegimeHebdomadaire[1].EstVide());
}

TEST_F(TEleves, DialCodesChangeInAnyCaseAndCountNoSuccess) {
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B"), c = Eleve(u"C");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierIndicatifTelephonique(a, u"ab")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierIndicatifTelephonique(b, u"AB")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierIndicatifTelephonique(c, u"+33")));
  const TRef<core::IResultat> r = S->MettreAJourIndicatifsTelephonique(u"Ab", u"+262", OOT::OOT_ContinuerSiErreurRetourSucces);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_EQ(Get(a).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Get(b).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Get(c).TelephonePortable.Indicatif, u"+33");
}

// --- creation, identity and accounts

TEST_F(TEleves, ANewStudentGetsHisLoginPasswordENTLoginBrevetRowAndFirstClass) {
  const Cardinal classe = Classe(u"3A");
  Cardinal e = 0;
  EXPECT_EQ(S->Creer(u" Li ", u"Al", 40000, classe, e).Get(), nullptr);
  ASSERT_NE(e, 0u);
  const as::TypeEleve x = Get(e);
  EXPECT_EQ(x.Nom, u"Li");
  EXPECT_EQ(x.IdentSconet, 4294967295u);
  const String login = LoginDe(x);
  ASSERT_EQ(login.size(), 5u);
  EXPECT_EQ(login.substr(0, 4), u"LIAL");
  EXPECT_TRUE(login[4] >= u'0' && login[4] <= u'8') << platform::U8(login);
  const String motDePasse = core::MotDePasseCrypteVersChaine(x.MotDePasse);
  EXPECT_EQ(motDePasse.size(), 6u);
  EXPECT_EQ(std::set<char16_t>(motDePasse.begin(), motDePasse.end()).size(), 6u);
  EXPECT_EQ(core::LoginCrypteVersChaine(x.LoginENT).size(), 16u);
  EXPECT_NE(Brevet(e), 0u);
  const auto membres = MembresDe(e);
  ASSERT_EQ(membres.size(), 1u);
  const auto m = C.Base->XiRelationClasseEleve()->Get(membres[0]);
  EXPECT_EQ(m.NumeroClasse, classe);
  EXPECT_EQ(m.DateDebut, kRentree);
  EXPECT_EQ(m.DateFin, kRentree + 364);
  EXPECT_THAT(PhotosSupprimees, ElementsAre(e));
}

TEST_F(TEleves, WithoutClassNoMembershipAndASecondDupontIsDupont1) {
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Dupont", u"Jean", 40000, 0, a)));
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Dupont", u"Paul", 40001, 0, b)));
  EXPECT_EQ(LoginDe(Get(a)), u"DUPONT");
  EXPECT_EQ(LoginDe(Get(b)), u"DUPONT1");
  EXPECT_TRUE(MembresDe(a).empty());
}

TEST_F(TEleves, ALoginHeldByAnotherStudentIsRefusedAndHisOwnIsAccepted) {
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Dupont", u"Jean", 40000, 0, a)));
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Martin", u"Paul", 40001, 0, b)));
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLogin(b, Hexa(u"dupont")), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_EQ(LoginDe(Get(b)), u"MARTIN");
  EXPECT_EQ(S->ModifierLogin(a, Hexa(u"DUPONT")).Get(), nullptr);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLogin(a, u"zz"), u"it raises"); }),
            "Valeur héxadécimale incorrecte");
}

TEST_F(TEleves, ANamesakeIsASecondStudentUnlessHistoricalWhoIsBroughtBack) {
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Durand", u"Léa", 40000, 0, a)));
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"DURAND ", u"lea", 40000, 0, b)));
  EXPECT_NE(a, b);
  // Archived, he keeps his number and gets new credentials.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierAttributHistorique(b, true)));
  const as::TypeEleve archive = Get(b);
  EXPECT_EQ(LoginDe(archive), Vide());
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(archive.MotDePasse), u"");
  C.Base->XiInfosBrevetEleve()->DetruireCS(Brevet(a));  // his brevet row names him
  T().DetruireCS(a);
  const Cardinal brevet = Brevet(b);
  ASSERT_NE(brevet, 0u);
  Cardinal c = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Durand", u"Lea", 40000, 0, c)));
  EXPECT_EQ(c, b);
  EXPECT_EQ(C.Base->XiInfosBrevetEleve()->NumerosArticlesDEleveNumero(b), core::TCardinalDynArray{brevet});  // found, kept
  const as::TypeEleve revenu = Get(b);
  EXPECT_FALSE(revenu.Historique);
  EXPECT_TRUE(revenu.EstExtrait);
  EXPECT_EQ(LoginDe(revenu), u"DURAND");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(revenu.MotDePasse).size(), 6u);
}

TEST_F(TEleves, ACreationThatFailsLeavesNoStudent) {
  Cardinal e = 0;
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Creer(u"Li", u"Al", 40000, 999, e), u"it raises"); }),
            "no exception");
  // Without the brevet service the student's brevet row cannot be made: nothing stays.
  C.Liste.SetProxy(mc::IServiceInfosBrevetEleve::IID, {});
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Creer(u"Li", u"Al", 40000, 0, e), u"it raises"); }),
              HasSubstr("Service non recens"));
  EXPECT_EQ(T().NombreArticles(), 0u);
}

class THistoriqueEleves : public TEleves {
 protected:
  THistoriqueEleves() {
    C.Persister(C.Base->XiHistorique(), u"Historique");
    C.Persister(C.Base->XiClasseHistorique(), u"ClasseHistorique");
    C.Persister(C.Base->XiEleveHistorique(), u"EleveHistorique");
    C.Persister(C.Base->XiProfesseurHistorique(), u"ProfesseurHistorique");
    C.Creer<TServiceHistorique>();
    C.Creer<shared::TServiceEleveHistorique>();
    Faux.Recenser<mc::IServiceProfesseurHistorique>();
    Faux.Recenser<mc::IServiceClasseHistorique>();
  }
  Cardinal HistoriqueDe(Cardinal AEleve) {
    return Ligne(C.Base->XiHistorique(), [&](as::TypeHistorique& h) {
      h.GenreEleveHistorique = as::TypeGenreEleveHistorique::EH_Eleve;
      h.NumeroEleve = AEleve;
    });
  }
};

TEST_F(THistoriqueEleves, ChangingToAHistoricalNamesakesNameTakesHisHistoryAndDeletesHim) {
  const Cardinal ancien = Eleve(u"Petit", u"Jean", 40000);
  const Cardinal ligne = HistoriqueDe(ancien);
  const Cardinal identPere = C.Base->XiHistorique()->Get(ligne).Ident;
  const Cardinal fils = Ligne(C.Base->XiHistorique(), [&](as::TypeHistorique& h) {
    h.IdentHistoriquePere = identPere;
    h.Annee = 1;
    h.NumeroEleve = ancien;
  });
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierAttributHistorique(ancien, true)));
  const Cardinal e = Eleve(u"Grand", u"Jean", 40000);
  EXPECT_EQ(S->ModifierNom(e, u"petit ").Get(), nullptr);
  EXPECT_FALSE(T().Existe(ancien));
  EXPECT_EQ(Get(e).Nom, u"petit");
  EXPECT_EQ(C.Base->XiHistorique()->Get(ligne).NumeroEleve, e);
  EXPECT_EQ(C.Base->XiHistorique()->Get(fils).NumeroEleve, e) << "sons pass too";
}

TEST_F(THistoriqueEleves, AnotherFirstNameLeavesTheNamesakeHistorical) {
  const Cardinal ancien = Eleve(u"Petit", u"Jean", 40000);
  HistoriqueDe(ancien);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierAttributHistorique(ancien, true)));
  const Cardinal e = Eleve(u"Grand", u"Jean", 40000);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPrenom(e, u"Paul")));
  EXPECT_TRUE(Get(ancien).Historique);
}

// --- deletion

TEST_F(THistoriqueEleves, AStudentNamedByHistoryStaysHistoricalWithoutRowsOrLogin) {
  Faux.Recenser<mc::IServiceNoteDEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
    if (AOp == "Supprimer") C.Base->XiNoteDEleve()->DetruireCS(*static_cast<Cardinal*>(A[1]));
  };
  Faux.Recenser<mc::IServiceService>();
  const Cardinal classe = Classe(u"3A");
  Cardinal e = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Li", u"Al", 40000, classe, e)));
  HistoriqueDe(e);
  const Cardinal m = Matiere(u"MATHS");
  Cardinal rel = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      Matieres->AjouterMatiereALEleve(m, e, 1, Vers<mc::TypeGenreAnnee>(TypeGenreAnnee::IA_Encours), false, rel)));
  Faux.Journal.clear();
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  const as::TypeEleve x = Get(e);
  EXPECT_TRUE(x.Historique);
  EXPECT_FALSE(x.EstExtrait);
  EXPECT_EQ(LoginDe(x), Vide());
  EXPECT_EQ(core::LoginCrypteVersChaine(x.LoginENT), Vide());
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(x.MotDePasse), u"");
  EXPECT_TRUE(MembresDe(e).empty());
  EXPECT_TRUE(C.Base->XiRelationMatiereEleve()->NumerosArticlesDEleveNumero(e).empty());
  EXPECT_EQ(Brevet(e), 0u);
  EXPECT_THAT(PhotosSupprimees, ::testing::Contains(e));
  EXPECT_THAT(Faux.Journal, ::testing::Contains(HasSubstr("LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(")));
  EXPECT_THAT(Faux.Journal, ::testing::Contains(HasSubstr("SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(")));
}

TEST_F(THistoriqueEleves, AStudentWithoutRowsIsDestroyedAndAHistoricalOneGoesWithTheNextHistoryPurge) {
  const Cardinal seul = Eleve(u"Seul");
  EXPECT_EQ(S->Supprimer(seul).Get(), nullptr);
  EXPECT_FALSE(T().Existe(seul));
  const Cardinal archive = Eleve(u"Archive");
  const Cardinal ligne = HistoriqueDe(archive);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(archive)));
  ASSERT_TRUE(T().Existe(archive));
  ASSERT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceHistorique>(C.Liste)->SupprimerTableau({ligne}, OOT::OOT_AnnulerSiErreur)));
  EXPECT_FALSE(T().Existe(archive));
}

TEST_F(TEleves, AFailingCascadeKeepsTheStudentAndAllHisRows) {
  const Cardinal classe = Classe(u"3A");
  Cardinal e = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Li", u"Al", 40000, classe, e)));
  Faux.Recenser<mc::IServicePhotos>().Reaction = [](const std::string& AOp, void* const*) {
    if (AOp == "SupprimerPhoto") throw core::EResultat(u"photos en panne");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(e), u"it raises"); }), "photos en panne");
  EXPECT_TRUE(T().Existe(e));
  EXPECT_EQ(MembresDe(e).size(), 1u);
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->Supprimer(e + 100), u"it raises"); }), "no exception");
}

TEST_F(TEleves, HisLatenessGoesThroughItsServiceAndWithoutItHeStaysWithAll) {
  const Cardinal e = Eleve(u"Retard");
  const Cardinal retard = Ligne(C.Base->XiRetard(), [&](model::schoollife::TypeRetard& r) { r.NumeroEleve = e; });
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(e), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(T().Existe(e));
  EXPECT_TRUE(C.Base->XiRetard()->Existe(retard));
  Faux.Recenser<mc::IServiceRetard>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableau")
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) C.Base->XiRetard()->DetruireCS(n);
  };
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_THAT(Faux.Journal, ::testing::Contains("Retard.SupprimerTableau([" + std::to_string(retard) + "],_)"));
  EXPECT_FALSE(T().Existe(e));
}

TEST_F(TEleves, HisAnswersToTheNewsGoThroughTheirServiceAndNoOtherStudents) {
  const Cardinal e = Eleve(u"Reponse"), autre = Eleve(u"Autre");
  const Cardinal categorie =
      Ligne(C.Base->XiInternetCategorie(), [](model::schoollife::TypeInternetCategorie& c) { c.Nom = u"Vie"; });
  const Cardinal info = Ligne(C.Base->XiInternetInfosDiverses(), [&](model::schoollife::TypeInternetInfosDiverses& i) {
    i.NumeroCategorie = categorie;
    i.Titre = u"Sortie";
  });
  const auto reponse = [&](Cardinal AEleve) {
    return Ligne(C.Base->XiInternetReponseQuest(), [&](model::schoollife::TypeInternetReponseQuest& r) {
      r.NumeroInternetInfosDiverses = info;
      r.NumeroEleve = AEleve;
    });
  };
  const Cardinal sienne = reponse(e), autreReponse = reponse(autre);
  Faux.Recenser<mc::IServiceInternetReponseQuest>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableau")
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
        C.Base->XiInternetReponseQuest()->DetruireCS(n);
  };
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_THAT(Faux.Journal,
              ::testing::Contains("InternetReponseQuest.SupprimerTableau([" + std::to_string(sienne) + "],_)"));
  EXPECT_FALSE(T().Existe(e));
  EXPECT_FALSE(C.Base->XiInternetReponseQuest()->Existe(sienne));
  EXPECT_TRUE(C.Base->XiInternetReponseQuest()->Existe(autreReponse));
}

TEST_F(TEleves, HisHomeworkLinksGoThroughTheirServiceAndWithoutItHeStaysWithThem) {
  const Cardinal e = Eleve(u"Devoirs");
  const Cardinal autre = Eleve(u"Autre");
  const Cardinal cours = Ligne(C.Base->XiCours(), [](model::assessment::TypeCours&) {});
  const Cardinal cahier =
      Ligne(C.Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& r) { r.NumeroCours = cours; });
  const Cardinal travail = Ligne(C.Base->XiTravailAFaire(), [&](model::schoollife::TypeTravailAFaire& r) {
    r.NumeroCahierDeTexte = cahier;
    r.Libelle = u"Exercices";
  });
  const auto lien = [&](Cardinal AEleve) {
    return Ligne(C.Base->XiRelationTravailAFaireEleve(), [&](model::schoollife::TypeRelationTravailAFaireEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroTravailAFaire = travail;
    });
  };
  const Cardinal sien = lien(e);
  const Cardinal autreLien = lien(autre);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(e), u"it raises"); }), HasSubstr("Service non recens"));
  EXPECT_TRUE(T().Existe(e));
  EXPECT_TRUE(C.Base->XiRelationTravailAFaireEleve()->Existe(sien));
  Faux.Recenser<mc::IServiceRelationTravailAFaireEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableau")
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
        C.Base->XiRelationTravailAFaireEleve()->DetruireCS(n);
  };
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_THAT(Faux.Journal,
              ::testing::Contains("RelationTravailAFaireEleve.SupprimerTableau([" + std::to_string(sien) + "],_)"));
  EXPECT_FALSE(T().Existe(e));
  EXPECT_TRUE(C.Base->XiRelationTravailAFaireEleve()->Existe(autreLien));
}

TEST_F(TEleves, HisInfirmaryVisitsGoAndTheOnesHeWentAlongOnLoseTheirCompanion) {
  C.Persister(C.Base->XiPassageInfirmerie(), u"PassageInfirmerie");
  C.Persister(C.Base->XiSymptomeMedical(), u"SymptomeMedical");
  C.Persister(C.Base->XiActeMedical(), u"ActeMedical");
  C.Creer<TServicePassageInfirmerie>();
  const Cardinal e = Eleve(u"Soin"), camarade = Eleve(u"Camarade");
  const auto visite = [&](Cardinal AEleve, Cardinal AAccompagnateur, core::TDateTime ADepart) {
    return Ligne(C.Base->XiPassageInfirmerie(), [&](model::schoollife::TypePassageInfirmerie& p) {
      p.NumeroEleve = AEleve;
      p.NumeroAccompagnateur = AAccompagnateur;
      p.HeureDepart = ADepart;
    });
  };
  const Cardinal sienne = visite(e, camarade, 45930.4), accompagnee = visite(camarade, e, 45930.5);
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_FALSE(T().Existe(e));
  EXPECT_FALSE(C.Base->XiPassageInfirmerie()->Existe(sienne));
  ASSERT_TRUE(C.Base->XiPassageInfirmerie()->Existe(accompagnee));
  EXPECT_EQ(C.Base->XiPassageInfirmerie()->Get(accompagnee).NumeroAccompagnateur, 0u);
}

TEST_F(TEleves, AMedicalFileOrAGuardianLinkReachesItsServiceThroughTheList) {
  const Cardinal e = Eleve(u"Soin");
  // No medical-file service in the list: the deletion fails and keeps all.
  const Cardinal dossier = Ligne(C.Base->XiDossierMedical(), [](model::shared::TypeDossierMedical&) {});
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDossierMedical(e, dossier)));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(e), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(T().Existe(e));
  Faux.Recenser<mc::IServiceDossierMedical>();
  // The guardian links go in one array call to their service, which the list holds.
  const Cardinal responsable = Ligne(C.Base->XiResponsable(), [](model::shared::TypeResponsable&) {});
  const Cardinal lien = Ligne(C.Base->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& r) {
    r.NumeroEleve = e;
    r.NumeroResponsable = responsable;
  });
  Faux.Recenser<mc::IServiceRelationEleveResponsable>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "SupprimerTableau")
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) C.Base->XiRelationEleveResponsable()->DetruireCS(n);
  };
  EXPECT_EQ(S->Supprimer(e).Get(), nullptr);
  EXPECT_THAT(Faux.Journal, ::testing::Contains("DossierMedical.Supprimer(" + std::to_string(dossier) + ")"));
  EXPECT_THAT(Faux.Journal, ::testing::Contains("RelationEleveResponsable.SupprimerTableau([" + std::to_string(lien) + "],_)"));
  EXPECT_FALSE(T().Existe(e));
}

TEST_F(TEleves, TheBusinessObjectsViewTheCallerInstalledComesBackAfterAPlacing) {
  // A view of no base at all, as a caller might hold while its base loads.
  business::assessment::TBaseVlq vue;
  vue.Eleves = nullptr;
  business::assessment::InstallerBaseVlq(vue);
  const Cardinal e = Eleve(u"Vue"), classe = Classe(u"3A");
  Cardinal cree = 0;
  EXPECT_EQ(S->Creer(u"Autre", u"Eleve", 40001, classe, cree).Get(), nullptr);
  EXPECT_EQ(MembresDe(cree).size(), 1u);
  EXPECT_EQ(business::assessment::BaseVlq().Eleves, nullptr);
  EXPECT_EQ(model::queries::TContexteBaseCourante::BaseDeRang(C.Base->RangBase()), nullptr);
  (void)e;
}

// --- leaving and exam

TEST_F(TEleves, ALeavingDateBeforeTheLastMarkIsRefusedUnlessForcedAndZeroClearsTheReason) {
  const Cardinal e = Eleve(u"Sortie");
  Note(e, kRentree + 60);
  EXPECT_EQ(S->ModifierDateSortieEtablissement(e, kRentree + 10, false, false).Get(), nullptr);
  EXPECT_EQ(Get(e).DateSortieEtablissement, 0);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateSortieEtablissement(e, kRentree + 10, true, false)));
  EXPECT_EQ(Get(e).DateSortieEtablissement, kRentree + 60);
  const Cardinal motif = Ligne(C.Base->XiMotifDeSortie(), [](model::shared::TypeMotifDeSortie&) {});
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifDeSortie(e, motif)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDateSortieEtablissement(e, kRentree + 90, false, false)));
  EXPECT_EQ(Get(e).DateSortieEtablissement, kRentree + 90);
  EXPECT_EQ(S->ModifierDateSortieEtablissement(e, 0, false, false).Get(), nullptr);
  EXPECT_EQ(Get(e).DateSortieEtablissement, 0);
  EXPECT_EQ(Get(e).NumeroMotifDeSortie, 0u);
}

class TExamens : public TEleves {
 protected:
  Cardinal Examen() { return Ligne(C.Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire&) {}); }
  Cardinal Meta(const String& ALibelleLong) {
    return Ligne(C.Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& m) {
      m.Libelle = ALibelleLong.substr(0, 5);
      m.LibelleLong = ALibelleLong;
    });
  }
  void Epreuve(Cardinal AExamen, Cardinal AMeta) {
    Ligne(C.Base->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal MatiereDe(Cardinal AMeta, const String& ACode) {
    const Cardinal m = Matiere(ACode);
    auto x = C.Base->XiMatiere()->Get(m);
    x.NumeroMetaMatiere = AMeta;
    C.Base->XiMatiere()->ModifierCS(m, x);
    return m;
  }
  // (meta-subject, subject) of each relation of the student.
  std::set<std::pair<Cardinal, Cardinal>> Relations(Cardinal AEleve) {
    std::set<std::pair<Cardinal, Cardinal>> r;
    auto& t = *C.Base->XiRelationMetaMatiereEleve();
    for (const Cardinal n : t.NumerosArticlesDEleveNumero(AEleve)) r.insert({t.Get(n).NumeroMetaMatiere, t.Get(n).NumeroMatiere});
    return r;
  }
};

TEST_F(TExamens, FromExamAToExamBTheCommonRelationsStayTheOthersGoOrComeButNotTheTwoNamedOnes) {
  const Cardinal a = Examen(), b = Examen();
  const Cardinal commune = Meta(u"FRANCAIS"), seuleA = Meta(u"HISTOIRE"), seuleB = Meta(u"SCIENCES");
  const Cardinal a2 = Meta(u"NIVEAU A2 EN LANGUE"), b2i = Meta(u"B2I");
  const Cardinal francais = MatiereDe(commune, u"FR"), physique = MatiereDe(seuleB, u"PC"),
                 svt = MatiereDe(seuleB, u"SVT");
  Epreuve(a, commune);
  Epreuve(a, seuleA);
  for (const Cardinal m : {commune, seuleB, a2, b2i}) Epreuve(b, m);
  const Cardinal e = Eleve(u"Candidat");
  EXPECT_EQ(S->ModifierExamenScolaire(e, a).Get(), nullptr);
  EXPECT_EQ(Relations(e), (std::set<std::pair<Cardinal, Cardinal>>{{commune, francais}, {seuleA, 0}}));
  const core::TCardinalDynArray avant = C.Base->XiRelationMetaMatiereEleve()->NumerosArticlesDEleveNumero(e);
  EXPECT_NE(Brevet(e), 0u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierExamenScolaire(e, b)));
  EXPECT_EQ(Relations(e),
            (std::set<std::pair<Cardinal, Cardinal>>{{commune, francais}, {seuleB, physique}, {seuleB, svt}}));
  // The common relation is the same row as before.
  EXPECT_THAT(C.Base->XiRelationMetaMatiereEleve()->NumerosArticlesDEleveNumero(e), ::testing::Contains(avant[0]));
  EXPECT_EQ(Get(e).NumeroExamenScolaire, b);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierExamenScolaire(e, 0)));
  EXPECT_EQ(Brevet(e), 0u);
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierExamenScolaire(e, 999), u"it raises"); }), "no exception");
  EXPECT_EQ(Get(e).NumeroExamenScolaire, 0u);
}

TEST_F(TEleves, ARegimeGivesItsMealsOnTheGridsWorkingDaysOnly) {
  C.Base->ParametresGrille()->InitialiserJoursOuvres({true, true, false, true, true, false, false});
  const Cardinal demiPension = Ligne(C.Base->XiRegimeEleve(), [](model::shared::TypeRegimeEleve& r) {
    r.GenreRegime = TRepas{TypeGenreRepasEleve::RepasMidi};
  });
  const Cardinal e = Eleve(u"Cantine");
  EXPECT_EQ(S->ModifierRegimeEleve(e, demiPension).Get(), nullptr);
  const as::TypeEleve x = Get(e);
  EXPECT_EQ(x.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroRegime, demiPension);
  for (size_t d = 0; d < 7; ++d) EXPECT_EQ(x.RegimeHebdomadaire[d].Contient(TypeGenreRepasEleve::RepasMidi), d == 0 || d == 1 || d == 3 || d == 4) << d;
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierRegimeEleve(e, 0)));
  for (size_t d = 0; d < 7; ++d) EXPECT_TRUE(Get(e).RegimeHebdomadaire[d].EstVide()) << d;
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierRegimeEleve(e, 999), u"it raises"); }), "no exception");
}

TEST_F(TEleves, TheRegionalLanguageOptionAndTheOpinionGoToTheStudentsBrevetRow) {
  const Cardinal e = Eleve(u"Breton");
  EXPECT_EQ(S->ModifierEvaluationA2LangueRegionale(e, 3).Get(), nullptr);  // without the option: nothing
  EXPECT_TRUE(Faux.Journal.empty());
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierOptionLangueRegionaleA2(e, true)));
  EXPECT_TRUE(Get(e).OptionLangueRegionaleA2);
  const Cardinal brevet = Brevet(e);
  ASSERT_NE(brevet, 0u);
  auto& brevets = *C.Base->XiInfosBrevetEleve();
  EXPECT_EQ(brevets.Get(brevet).EvaluationA2LangueRegionale, 1u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEvaluationA2LangueRegionale(e, 2)));
  EXPECT_EQ(brevets.Get(brevet).EvaluationA2LangueRegionale, 2u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierOptionLangueRegionaleA2(e, false)));
  EXPECT_EQ(brevets.Get(brevet).EvaluationA2LangueRegionale, 2u);  // left as it is
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierAvisBrevet(e, static_cast<mc::TypeAvisBrevet>(1))));
  EXPECT_EQ(brevets.Get(brevet).AvisBrevet, as::TypeAvisBrevet::Avis_Favorable);
  EXPECT_EQ(brevets.NombreArticles(), 1u);  // the same row throughout
}

TEST_F(TEleves, EachStudentGetsHisOwnRandomENTLogin) {
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B");
  EXPECT_EQ(S->ModifierLoginENTTableau({a, b}, OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  const String la = core::LoginCrypteVersChaine(Get(a).LoginENT), lb = core::LoginCrypteVersChaine(Get(b).LoginENT);
  EXPECT_EQ(la.size(), 16u);
  EXPECT_NE(la, lb);
}

TEST_F(TEleves, AWholeRecordKeepsTheStoredIdentAndAHistoricalOneLooksForNoNamesake) {
  // The namesake differs by an accent only: the table's name index tells them apart.
  const Cardinal ancien = Eleve(u"Pétit", u"Jean", 40000);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierAttributHistorique(ancien, true)));
  const Cardinal e = Eleve(u"Grand");
  as::TypeEleve modele = Get(e);
  const Cardinal ident = modele.Ident;
  modele.Ident = 999;
  modele.Nom = u"Petit";
  modele.Prenom = u"Jean";
  modele.InfoNaissance.Date = 40000;
  modele.Historique = true;
  EXPECT_EQ(S->Modifier(e, shared::ContratDe<mc::TypeEleve>(modele), true).Get(), nullptr);
  EXPECT_EQ(Get(e).Ident, ident);
  EXPECT_EQ(Get(e).Nom, u"Petit");
  EXPECT_TRUE(T().Existe(ancien));
  // A current record looks for him and deletes him (no history names him).
  modele.Historique = false;
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(e, shared::ContratDe<mc::TypeEleve>(modele), true)));
  EXPECT_FALSE(T().Existe(ancien));
}

TEST_F(TExamens, AClassWithoutExamTakesTheStudentsThroughTheClassService) {
  auto& classes = Faux.Recenser<mc::IServiceClasse>();
  const Cardinal examen = Examen(), a = Classe(u"3A"), b = Classe(u"3B");
  auto x = C.Base->XiClasse()->Get(b);
  x.NumeroExamenScolaire = examen;
  C.Base->XiClasse()->ModifierCS(b, x);
  const Cardinal e = Eleve(u"Classe");
  Membre(a, e, kRentree, kRentree + 100);
  Membre(b, e, kRentree + 101, kRentree + 364);
  (void)classes;
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierExamenScolaire(e, examen)));
  EXPECT_THAT(Faux.Journal, ::testing::Contains("Classe.Modifier(" + std::to_string(a) + ",_,_)"));
  EXPECT_THAT(Faux.Journal, ::testing::Not(::testing::Contains("Classe.Modifier(" + std::to_string(b) + ",_,_)")));
}

TEST_F(TEleves, TheDeletionArrayGoesOnPastAMissingStudent) {
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B");
  const TRef<core::IResultat> r = S->SupprimerTableau({a, 999, b}, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  EXPECT_EQ(T().NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_eleve_test
