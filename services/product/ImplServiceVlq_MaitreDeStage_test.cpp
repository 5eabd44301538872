// The tutors' accounts, contact fields and deletion, and the three
// internship link services.
#include "services/product/ImplServiceVlq_MaitreDeStage.h"

#include <functional>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "services/product/ImplServiceVlq_StagesEssai_test.h"

namespace services::product::essai::impl_service_vlq_maitre_de_stage_test {
namespace {

using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GIM = model::shared::TypeGenreIndividuMessage;

String Hexa(const String& ALogin) { return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)); }
String HexaMotDePasse(const String& AMot) {
  return core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(AMot));
}

class ServiceMaitreDeStage : public TEssaiStages {
 protected:
  ServiceMaitreDeStage() { E = Entreprise(); }
  String LoginDe(Cardinal AMaitre) { return core::LoginCrypteVersChaine(Maitres().Get(AMaitre).Login); }
  String MotDePasseDe(Cardinal AMaitre) { return core::MotDePasseCrypteVersChaine(Maitres().Get(AMaitre).MotDePasse); }
  Cardinal AvecLogin(const String& ANom, const String& ALogin) {
    const Cardinal m = Maitre(E, ANom);
    sl::TypeMaitreDeStage r = Maitres().Get(m);
    r.Login = core::ChaineVersLoginCrypte(ALogin);
    Maitres().ModifierCS(m, r);
    return m;
  }
  const mc::TypeMaitreDeStage& Contrat(const sl::TypeMaitreDeStage& AMaitre) {
    return shared::ContratDe<mc::TypeMaitreDeStage>(AMaitre);
  }
  core::TRef<mc::IServiceMaitreDeStage> S = mc::Acceder<mc::IServiceMaitreDeStage>(C.Liste);
  Cardinal E = 0;
};

TEST_F(ServiceMaitreDeStage, ACreatedTutorGetsAFreeLoginFromHisNameAndATwelveCharacterPassword) {
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(E, u"Dupont", u"Marc", a)));
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(E, u"Dupont", u"Luc", b)));
  EXPECT_EQ(LoginDe(a), u"DUPONT");
  EXPECT_EQ(LoginDe(b), u"DUPONT1");
  EXPECT_EQ(MotDePasseDe(a).size(), 12u);
  EXPECT_EQ(MotDePasseDe(b).size(), 12u);
  EXPECT_NE(MotDePasseDe(a), MotDePasseDe(b));
  EXPECT_EQ(Maitres().Get(a).NumeroEntreprise, E);
  Cardinal c = 0;
  EXPECT_THROW(core::IgnorerResultat(S->Creer(0, u"Durand", u"Marc", c), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Maitres().NombreArticles(), 2u);
}

// Every row made by the fixture has the empty login.
TEST_F(ServiceMaitreDeStage, EmptyLoginsPassOnWholeRecordsButTheLoginSetterRefusesADuplicateEmptyOne) {
  const Cardinal a = Maitre(E, u"Lefort"), b = Maitre(E, u"Morel");
  sl::TypeMaitreDeStage modele = Maitres().Get(a);
  modele.Nom = u"Petit";
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSurModele(Contrat(modele), cree)));
  modele = Maitres().Get(b);
  modele.Nom = u"Morelle";
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(b, Contrat(modele))));
  EXPECT_EQ(Maitres().Get(b).Nom, u"Morelle");
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLogin(a, Hexa(u"")), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
}

TEST_F(ServiceMaitreDeStage, ALoginOfAnotherTutorIsRefusedEverywhereAndHisOwnIsKept) {
  const Cardinal a = AvecLogin(u"Lefort", u"LEFORT"), b = AvecLogin(u"Morel", u"MOREL");
  sl::TypeMaitreDeStage r = Maitres().Get(a);
  r.Prenoms = u"Paul";
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(a, Contrat(r))));
  EXPECT_EQ(Maitres().Get(a).Prenoms, u"Paul");
  r = Maitres().Get(b);
  r.Login = core::ChaineVersLoginCrypte(u"lefort");
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Modifier(b, Contrat(r)), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
  Cardinal cree = 0;
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->CreerSurModele(Contrat(r), cree), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierLogin(b, Hexa(u"LEFORT")), u"it raises"); }),
            "Cet identifiant est déjà utilisé !");
  EXPECT_EQ(LoginDe(b), u"MOREL");
  EXPECT_EQ(Maitres().NombreArticles(), 2u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierLogin(b, Hexa(u"MOREL2"))));
  EXPECT_EQ(LoginDe(b), u"MOREL2");
}

TEST_F(ServiceMaitreDeStage, ABadHexadecimalTextFailsBeforeAnyWrite) {
  const Cardinal a = AvecLogin(u"Lefort", u"LEFORT");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotDePasse(a, HexaMotDePasse(u"SECRET"), true)));
  const std::function<core::TRef<core::IResultat>()> appels[] = {
      [&] { return S->ModifierLogin(a, u"zz"); },
      [&] { return S->ModifierLoginCAS(a, u"12G"); },
      [&] { return S->ModifierMotDePasse(a, u"xyz", false); },
  };
  for (const auto& appel : appels)
    EXPECT_EQ(Message([&] { core::IgnorerResultat(appel(), u"it raises"); }), "Valeur héxadécimale incorrecte");
  EXPECT_EQ(LoginDe(a), u"LEFORT");
  EXPECT_EQ(MotDePasseDe(a), u"SECRET");
  EXPECT_TRUE(Maitres().Get(a).MasquerMDP);
}

TEST_F(ServiceMaitreDeStage, TheEMailConsentFollowsTheAddressAndSMSTheMobileNumber) {
  const Cardinal m = Maitre(E, u"Lefort");
  const struct {
    const char16_t* Adresse;
    bool AutoriseAvant, AutoriseApres;
  } cas[] = {{u"a@b.fr", false, true}, {u"c@d.fr", false, false}, {u"e@f.fr", true, true}, {u"", true, false}};
  for (const auto& c : cas) {
    sl::TypeMaitreDeStage r = Maitres().Get(m);
    r.EmailAutorise = c.AutoriseAvant;
    Maitres().ModifierCS(m, r);
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierEMail(m, c.Adresse)));
    EXPECT_EQ(Maitres().Get(m).EMail, c.Adresse);
    EXPECT_EQ(Maitres().Get(m).EmailAutorise, c.AutoriseApres) << platform::U8(c.Adresse);
  }
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSMSAutorise(m, true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierTelPort(m, u"0612345678")));
  EXPECT_TRUE(Maitres().Get(m).SMSAutorise);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierTelPort(m, u"")));
  EXPECT_FALSE(Maitres().Get(m).SMSAutorise);
  EXPECT_EQ(Maitres().Get(m).TelephonePortable.Numero, u"");
}

TEST_F(ServiceMaitreDeStage, ACountryCodeChangesOnlyOnTheRowsThatHaveItCaseIgnored) {
  const auto avecIndicatif = [&](const String& ANom, const String& AIndicatif) {
    const Cardinal m = Maitre(E, ANom);
    sl::TypeMaitreDeStage r = Maitres().Get(m);
    r.TelephonePortable.Indicatif = AIndicatif;
    Maitres().ModifierCS(m, r);
    return m;
  };
  const Cardinal a = avecIndicatif(u"A", u"+33"), b = avecIndicatif(u"B", u"+32"), c = avecIndicatif(u"C", u"+330"),
                 d = avecIndicatif(u"D", u"+33"), x = avecIndicatif(u"X", u"ab");
  EXPECT_EQ(S->MettreAJourIndicatifsTelephonique(u"+33", u"+262", shared::kContinuerSiErreur).Get(), nullptr);
  for (const Cardinal m : {a, d}) EXPECT_EQ(Maitres().Get(m).TelephonePortable.Indicatif, u"+262");
  EXPECT_EQ(Maitres().Get(b).TelephonePortable.Indicatif, u"+32");
  EXPECT_EQ(Maitres().Get(c).TelephonePortable.Indicatif, u"+330");
  const auto r = S->MettreAJourIndicatifsTelephonique(u"AB", u"+1", objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Maitres().Get(x).TelephonePortable.Indicatif, u"+1");
  // Neither the changed nor the skipped rows are recorded.
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_THAT(t->GetEchecs(), IsEmpty());
}

TEST_F(ServiceMaitreDeStage, LoginsByModeAreFreeAndAnUnknownModeFailsThatTutorWithoutWriting) {
  const Cardinal a = Maitre(E, u"Dupont", u"Marc"), b = AvecLogin(u"Dupontel", u"DUPONT");
  for (const Cardinal mode : {0u, 1u, 2u}) {
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierLoginSelonModeTableau({a}, mode, shared::kAnnulerSiErreur)));
    EXPECT_FALSE(LoginDe(a).empty()) << mode;
    EXPECT_NE(LoginDe(a), LoginDe(b)) << mode;
  }
  EXPECT_EQ(LoginDe(b), u"DUPONT");
  const String avant = LoginDe(a);
  const auto r = S->ModifierLoginSelonModeTableau({a, b}, 3, shared::kContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(a, b));
  EXPECT_EQ(LoginDe(a), avant);
  EXPECT_EQ(LoginDe(b), u"DUPONT");
  String message = r->GetMessage();
  for (const core::TRef<core::IResultat>& d : r->Descendants())
    if (d) message += u"\n" + d->GetMessage();
  EXPECT_NE(message.find(u"Mode de calcul"), String::npos);
  EXPECT_EQ(message.find(u"DUPONT"), String::npos);
}

TEST_F(ServiceMaitreDeStage, RandomPasswordsAreDrawnForEachTutorAndShown) {
  const Cardinal a = Maitre(E, u"Lefort"), b = Maitre(E, u"Morel");
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotDePasse(a, HexaMotDePasse(u"ANCIEN"), true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotDePasseAleatoireTableau({a, b}, shared::kAnnulerSiErreur)));
  EXPECT_EQ(MotDePasseDe(a).size(), 12u);
  EXPECT_EQ(MotDePasseDe(b).size(), 12u);
  EXPECT_NE(MotDePasseDe(a), MotDePasseDe(b));
  EXPECT_FALSE(Maitres().Get(a).MasquerMDP);
}

TEST_F(ServiceMaitreDeStage, ItsDeletionTakesItsStatisticsLinksMessagesAndNewsAudienceThenTheTutor) {
  const Cardinal m = Maitre(E, u"Lefort"), autre = Maitre(E, u"Morel");
  const auto stat = [&](webserver::TypeGenreEspace AEspace, Cardinal AUtilisateur) {
    return Ligne(C.Base->XiStatsUtilisateurInternet(), [&](sl::TypeStatsUtilisateurInternet& s) {
      s.Espace = static_cast<core::Byte>(AEspace);
      s.NumeroUtilisateur = AUtilisateur;
    });
  };
  const Cardinal st = stat(webserver::TypeGenreEspace::Espace_Entreprise, m);
  const Cardinal stGarde = stat(webserver::TypeGenreEspace::Espace_Professeur, m);
  const Cardinal actu = Ligne(C.Base->XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
    r.NumeroPublic = m;
    r.GenrePublic = model::shared::TypeGenreInternetPublic::InternetPublic_MaitreDeStage;
  });
  const Cardinal s = Stage(E), lien = LienMaitre(s, m), lienGarde = LienMaitre(s, autre);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(m)));
  EXPECT_THAT(Faux.Journal,
              ElementsAre("StatsUtilisateurInternet.Supprimer(" + std::to_string(st) + ")",
                          "LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(_,_)",
                          "SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(_,_)",
                          "InternetRelationActualitePublic.SupprimerTableauRelations([" + std::to_string(actu) + "],_)"));
  const auto attendu = std::make_pair(static_cast<int>(GIM::GIM_MaitreDeStage), m);
  EXPECT_THAT(Lettres, ElementsAre(attendu));
  EXPECT_THAT(SMS, ElementsAre(attendu));
  EXPECT_FALSE(Maitres().Existe(m));
  EXPECT_FALSE(C.Base->XiRelationStageMaitreDeStage()->Existe(lien));
  EXPECT_TRUE(C.Base->XiRelationStageMaitreDeStage()->Existe(lienGarde));
  EXPECT_TRUE(C.Base->XiStatsUtilisateurInternet()->Existe(stGarde));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(m), u"it raises"), objectdb::EExceptionArticleInexistant);
}

// Another company's internship's follow-up that names him keeps its entry, without tutor.
TEST_F(ServiceMaitreDeStage, TheFollowUpsNamingADeletedTutorStayWithoutTutor) {
  const Cardinal m = Maitre(E, u"Lefort"), autre = Maitre(E, u"Morel");
  const Cardinal s = Stage(Entreprise(u"Fleuriste"));
  const Cardinal suivi = Suivi(s), garde = Suivi(s);
  for (const auto& [n, maitre] : {std::pair{suivi, m}, std::pair{garde, autre}}) {
    sl::TypeSuiviStage r = C.Base->XiSuiviStage()->Get(n);
    r.NumeroMaitreDeStage = maitre;
    C.Base->XiSuiviStage()->ModifierCS(n, r);
  }
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(m)));
  ASSERT_TRUE(C.Base->XiSuiviStage()->Existe(suivi));
  EXPECT_EQ(C.Base->XiSuiviStage()->Get(suivi).NumeroMaitreDeStage, 0u);
  EXPECT_EQ(C.Base->XiSuiviStage()->Get(garde).NumeroMaitreDeStage, autre);
}

TEST_F(ServiceMaitreDeStage, AFailingNewsStepKeepsTheTutorAndHisLinks) {
  const Cardinal m = Maitre(E, u"Lefort"), s = Stage(E), lien = LienMaitre(s, m);
  Ligne(C.Base->XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
    r.NumeroPublic = m;
    r.GenrePublic = model::shared::TypeGenreInternetPublic::InternetPublic_MaitreDeStage;
  });
  Faux.Recenser<mc::IServiceInternetRelationActualitePublic>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(m), u"it raises"), core::EResultat);
  EXPECT_TRUE(Maitres().Existe(m));
  EXPECT_TRUE(C.Base->XiRelationStageMaitreDeStage()->Existe(lien));
}

TEST_F(ServiceMaitreDeStage, TheLinkServicesRefuseMissingRowsAndWriteTheirFields) {
  const Cardinal m = Maitre(E, u"Lefort"), s = Stage(E);
  auto maitres = mc::Acceder<mc::IServiceRelationStageMaitreDeStage>(C.Liste);
  auto profs = mc::Acceder<mc::IServiceRelationStageProfesseur>(C.Liste);
  auto classes = mc::Acceder<mc::IServiceRelationSessionDeStageClasse>(C.Liste);
  Cardinal r1 = 0, r2 = 0, r3 = 0;
  ASSERT_TRUE(core::essai::SansErreur(maitres->Creer(s, m, r1)));
  ASSERT_TRUE(core::essai::SansErreur(profs->Creer(s, Professeur, r2)));
  ASSERT_TRUE(core::essai::SansErreur(classes->Creer(SessionParDefaut, Classe, r3)));
  ASSERT_TRUE(core::essai::SansErreur(maitres->ModifierAppreciation(r1, u"Sérieux")));
  EXPECT_EQ(C.Base->XiRelationStageMaitreDeStage()->Get(r1).Appreciation, u"Sérieux");
  EXPECT_EQ(C.Base->XiRelationStageProfesseur()->Get(r2).NumeroProfesseur, Professeur);
  EXPECT_EQ(C.Base->XiRelationSessionDeStageClasse()->Get(r3).NumeroClasse, Classe);
  Cardinal x = 0;
  const std::function<core::TRef<core::IResultat>()> refuses[] = {
      [&] { return maitres->Creer(0, m, x); },           [&] { return maitres->Creer(s, 0, x); },
      [&] { return profs->Creer(s, 0, x); },             [&] { return profs->Creer(s + 9, Professeur, x); },
      [&] { return classes->Creer(0, Classe, x); },      [&] { return classes->Creer(SessionParDefaut, 0, x); },
      [&] { return maitres->Supprimer(r1 + 9); },        [&] { return profs->Supprimer(0); },
      [&] { return classes->Supprimer(r3 + 9); },
  };
  for (const auto& appel : refuses)
    EXPECT_THROW(core::IgnorerResultat(appel(), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiRelationStageMaitreDeStage()->NombreArticles(), 1u);
  ASSERT_TRUE(core::essai::SansErreur(maitres->Supprimer(r1)));
  ASSERT_TRUE(core::essai::SansErreur(profs->SupprimerTableau({r2}, shared::kAnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(classes->Supprimer(r3)));
  EXPECT_EQ(C.Base->XiRelationStageProfesseur()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_maitre_de_stage_test
