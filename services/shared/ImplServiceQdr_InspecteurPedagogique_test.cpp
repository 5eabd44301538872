// The inspectors' service: the login record made before every creation,
// the CAS identity made or changed from its hexadecimal form, the login
// and password array operations, the deletion's cascades and the local-only
// check.
#include "services/shared/ImplServiceQdr_InspecteurPedagogique.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_inspecteur_pedagogique_test {
namespace {

using ::testing::ElementsAre;
using GA = sh::TypeGenreAuthentifiant;
using GC = sh::TypeGenreConnexion;
using objectdb::TypeOptionOperationTableau;

class TInspecteurs : public TEssaiPersonnes {
 protected:
  TInspecteurs() {
    Persister(Net, Base.get(), Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Inspecteurs = CreerService<TServiceInspecteurPedagogique>(&Liste, Base.get(), &Net).Get();
  }
  sh::TypeInspecteurPedagogique Modele(const String& ANom) {
    sh::TypeInspecteurPedagogique i;
    Base->XiInspecteurPedagogique()->InitialiserArticle(i);
    i.Nom = ANom;
    i.Prenom = u"Anne";
    return i;
  }
  Cardinal Creer(const sh::TypeInspecteurPedagogique& AModele) {
    Cardinal n = 0;
    EXPECT_FALSE(Inspecteurs->CreerSurModele(Contrat<mc::TypeInspecteurPedagogique>(AModele), n));
    return n;
  }
  sh::TypeInspecteurPedagogique Lire(Cardinal AInspecteur) { return Base->XiInspecteurPedagogique()->Get(AInspecteur); }
  sh::TypeAuthentifiant LoginDe(Cardinal AAuthentifiant) { return Base->XiAuthentifiant()->Get(AAuthentifiant); }
  static String Hexa(const String& ALogin) { return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)); }
  IServiceInspecteurPedagogiqueLocal* Locale() {
    return core::Interroger<IServiceInspecteurPedagogiqueLocal>(
               Liste.GetService(IServiceInspecteurPedagogiqueLocal::IID))
        .Get();
  }

  TServiceInspecteurPedagogique* Inspecteurs = nullptr;
};

TEST_F(TInspecteurs, CreationMakesAnAcademyLoginOnlyWhenTheRecordNamesNone) {
  const Cardinal n = Creer(Modele(u"DURAND"));
  const sh::TypeInspecteurPedagogique i = Lire(n);
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(i.NumeroAuthentifiant));
  const sh::TypeAuthentifiant a = LoginDe(i.NumeroAuthentifiant);
  EXPECT_EQ(a.GenreAuthentifiant, GA::GAut_Marvix);
  EXPECT_EQ(a.GenreConnexion, GC::GConnex_Academie);
  EXPECT_NE(core::LoginCrypteVersChaine(a.Login).find(u"DURAND"), String::npos);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse).size(), 6u);
  EXPECT_EQ(i.NumeroAuthentifiantCAS, 0u);

  // A login of its own and a CAS number naming nothing.
  const Cardinal propre = Login(u"LEGRAND", GC::GConnex_Academie);
  sh::TypeInspecteurPedagogique m = Modele(u"LEGRAND");
  m.NumeroAuthentifiant = propre;
  m.NumeroAuthentifiantCAS = 999;
  const Cardinal logins = static_cast<Cardinal>(Base->XiAuthentifiant()->NombreArticles());
  const Cardinal n2 = Creer(m);
  EXPECT_EQ(Lire(n2).NumeroAuthentifiant, propre);
  EXPECT_EQ(Lire(n2).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(static_cast<Cardinal>(Base->XiAuthentifiant()->NombreArticles()), logins);

  // By name, and with a contact row made in the same transaction.
  Cardinal n3 = 0;
  EXPECT_FALSE(Inspecteurs->Creer(u"MOREAU", u"Luc", n3));
  EXPECT_EQ(String(Lire(n3).Prenom), u"Luc");
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Lire(n3).NumeroAuthentifiant));
  sh::TypeCoordonnees c;
  Base->XiCoordonnees()->InitialiserArticle(c);
  c.EMail = u"ipr@academie.fr";
  Cardinal n4 = 0;
  EXPECT_FALSE(Inspecteurs->CreerSurModeleAvecCoordonnees(Contrat<mc::TypeInspecteurPedagogique>(Modele(u"PETIT")),
                                                          Contrat<mc::TypeCoordonnees>(c), n4));
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(Lire(n4).NumeroCoordonnees).EMail), u"ipr@academie.fr");
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TInspecteurs, AFailedCreationLeavesNoLoginBehind) {
  sh::TypeInspecteurPedagogique m = Modele(u"DURAND");
  m.NumeroCivilite = 4242;  // names no civility: the table refuses the row
  const auto logins = Base->XiAuthentifiant()->NombreArticles();
  Cardinal n = 0;
  EXPECT_ANY_THROW(
      core::IgnorerResultat(Inspecteurs->CreerSurModele(Contrat<mc::TypeInspecteurPedagogique>(m), n), u"it raises"));
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), logins);
  EXPECT_EQ(Base->XiInspecteurPedagogique()->NombreArticles(), 0);
}

TEST_F(TInspecteurs, CasLoginIsMadeThenChangedAndMalformedHexadecimalChangesNothing) {
  const Cardinal n = Creer(Modele(u"DURAND"));
  EXPECT_FALSE(Inspecteurs->ModifierLoginCAS(n, Hexa(u"durand.cas")));
  const Cardinal cas = Lire(n).NumeroAuthentifiantCAS;
  ASSERT_TRUE(Base->XiAuthentifiant()->Existe(cas));
  EXPECT_EQ(LoginDe(cas).GenreAuthentifiant, GA::GAut_CAS);
  EXPECT_EQ(LoginDe(cas).GenreConnexion, GC::GConnex_Academie);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginDe(cas).Login, core::ChaineVersLoginCrypte(u"DURAND.CAS")));

  EXPECT_FALSE(Inspecteurs->ModifierLoginCAS(n, Hexa(u"anne.durand")));
  EXPECT_EQ(Lire(n).NumeroAuthentifiantCAS, cas);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginDe(cas).Login, core::ChaineVersLoginCrypte(u"ANNE.DURAND")));

  const auto logins = Base->XiAuthentifiant()->NombreArticles();
  const String bon = Hexa(u"secret.login");
  for (const String& h : {bon.substr(2), u"ZZ" + bon.substr(2), bon + u"0"}) {
    const std::string m = Message([&] { core::IgnorerResultat(Inspecteurs->ModifierLoginCAS(n, h), u"it raises"); });
    EXPECT_EQ(m, "Valeur héxadécimale incorrecte");
  }
  // Without a CAS identity the refusal comes before any row is made.
  const Cardinal sans = Creer(Modele(u"LEGRAND"));
  const auto avant = Base->XiAuthentifiant()->NombreArticles();
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Inspecteurs->ModifierLoginCAS(sans, u"XYZ"), u"it raises"); }),
            "Valeur héxadécimale incorrecte");
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), avant);
  EXPECT_EQ(Lire(sans).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(avant, logins + 1);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginDe(cas).Login, core::ChaineVersLoginCrypte(u"ANNE.DURAND")));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TInspecteurs, LoginSettersNeedTheLoginRecordAndTheCasSetterMakesItsOwn) {
  const Cardinal n = Creer(Modele(u"DURAND"));
  sh::TypeAuthentifiant a = LoginDe(Lire(n).NumeroAuthentifiant);
  a.MasquerMDP = true;
  EXPECT_FALSE(Inspecteurs->ModifierAuthentifiant(n, Contrat<mc::TypeAuthentifiant>(a), true));
  EXPECT_TRUE(LoginDe(Lire(n).NumeroAuthentifiant).MasquerMDP);
  EXPECT_EQ(LoginDe(Lire(n).NumeroAuthentifiant).DateModifMDP, kMaintenant);

  sh::TypeAuthentifiant cas = a;
  cas.GenreAuthentifiant = GA::GAut_CAS;
  cas.Login = core::ChaineVersLoginCrypte(u"CAS1");
  EXPECT_FALSE(Inspecteurs->ModifierAuthentifiantCAS(n, Contrat<mc::TypeAuthentifiant>(cas), false));
  const Cardinal numeroCas = Lire(n).NumeroAuthentifiantCAS;
  ASSERT_NE(numeroCas, 0u);
  EXPECT_NE(numeroCas, Lire(n).NumeroAuthentifiant);
  cas.Login = core::ChaineVersLoginCrypte(u"CAS2");
  EXPECT_FALSE(Inspecteurs->ModifierAuthentifiantCAS(n, Contrat<mc::TypeAuthentifiant>(cas), false));
  EXPECT_EQ(Lire(n).NumeroAuthentifiantCAS, numeroCas);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginDe(numeroCas).Login, core::ChaineVersLoginCrypte(u"CAS2")));

  // An inspector whose login row is gone.
  const Cardinal sans = Creer(Modele(u"LEGRAND"));
  auto i = Lire(sans);
  const Cardinal ancien = i.NumeroAuthentifiant;
  i.NumeroAuthentifiant = 0;
  Base->XiInspecteurPedagogique()->ModifierCS(sans, i);
  Base->XiAuthentifiant()->DetruireCS(ancien);
  EXPECT_THROW(core::IgnorerResultat(Inspecteurs->ModifierAuthentifiant(sans, Contrat<mc::TypeAuthentifiant>(a), false),
                                     u"it raises"),
               core::EResultat);
}

TEST_F(TInspecteurs, ArrayOperationsComputeLoginsAndDrawPasswords) {
  const Cardinal n1 = Creer(Modele(u"DURAND")), n2 = Creer(Modele(u"MARTIN"));
  const Cardinal a1 = Lire(n1).NumeroAuthentifiant, a2 = Lire(n2).NumeroAuthentifiant;
  for (const Cardinal a : {a1, a2}) Authentifiants->ModifierDateModifMDP(a, 1000);
  const String mdp1 = core::MotDePasseCrypteVersChaine(LoginDe(a1).MotDePasse);

  EXPECT_FALSE(Inspecteurs->ModifierLoginSelonModeTableau(
      {n1, n2}, static_cast<mc::TypeModeCalculLogin>(model::queries::TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom),
      TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_NE(core::LoginCrypteVersChaine(LoginDe(a2).Login).find(u"MARAN"), String::npos);
  EXPECT_EQ(LoginDe(a1).DateModifMDP, 1000);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(LoginDe(a1).MotDePasse), mdp1);

  // The second has lost its login row: counted as a failure, the first done.
  auto i = Lire(n2);
  i.NumeroAuthentifiant = 0;
  Base->XiInspecteurPedagogique()->ModifierCS(n2, i);
  Base->XiAuthentifiant()->DetruireCS(a2);
  const TRef<core::IResultat> r = Inspecteurs->AffecterMotDePasseAleatoireTableau(
      {n1, n2}, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  auto tableau = core::Interroger<objectdb::IResultatOperationTableau>(r);
  ASSERT_TRUE(tableau);
  EXPECT_EQ(tableau->GetNombreSucces(), 1);
  EXPECT_THAT(tableau->GetEchecs(), ElementsAre(n2));
  const String nouveau = core::MotDePasseCrypteVersChaine(LoginDe(a1).MotDePasse);
  EXPECT_EQ(nouveau.size(), 6u);
  EXPECT_NE(nouveau, mdp1);
  EXPECT_EQ(LoginDe(a1).DateModifMDP, kMaintenant);
  EXPECT_EQ(r->GetMessage().find(nouveau), String::npos);
}

class TSuppressionInspecteur : public TInspecteurs {
 protected:
  TSuppressionInspecteur() {
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Faux.Recenser<mc::IServiceStatsUtilisateurInternet>().Reaction = [&](const std::string&, void* const* A) {
      Base->XiStatsUtilisateurInternet()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceRelationInspecteurDiscipline>().Reaction = [&](const std::string&, void* const* A) {
      Base->XiRelationInspecteurDiscipline()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
      const Cardinal p = *static_cast<const Cardinal*>(A[0]);
      auto prof = Base->XiProfesseur()->Get(p);
      prof.NumeroInspecteur = *static_cast<const Cardinal*>(A[1]);
      Base->XiProfesseur()->ModifierCS(p, prof);
    };
    for (auto* f : {&Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>(), &Faux.Recenser<mc::IServiceSMSEnvoyeQdr>()})
      f->Reaction = [&](const std::string&, void* const* A) {
        Oublies.emplace_back(*static_cast<const sh::TypeGenreIndividuMessage*>(A[0]),
                             *static_cast<const Cardinal*>(A[1]));
      };
  }
  std::vector<std::pair<sh::TypeGenreIndividuMessage, Cardinal>> Oublies;  // by the letter, then the SMS service
  Cardinal Stats(webserver::TypeGenreEspace AEspace, Cardinal AUtilisateur, Cardinal ARang = 0) {
    return Ligne(Base->XiStatsUtilisateurInternet(), [&](model::schoollife::TypeStatsUtilisateurInternet& s) {
      s.Espace = static_cast<core::Byte>(AEspace);
      s.NumeroUtilisateur = AUtilisateur;
      s.RangUtilisateur = ARang;
    });
  }
  Cardinal Relation(Cardinal AInspecteur, Cardinal ADiscipline) {
    return Ligne(Base->XiRelationInspecteurDiscipline(), [&](model::assessment::TypeRelationInspecteurDiscipline& r) {
      r.NumeroInspecteur = AInspecteur;
      r.NumeroDiscipline = ADiscipline;
    });
  }
  Cardinal Discipline(const String& ANom) {
    return Ligne(Base->XiDiscipline(), [&](sh::TypeDiscipline& d) { d.Nom = ANom; });
  }
};

TEST_F(TSuppressionInspecteur, DeletionClearsItsUsesThenItsOwnRows) {
  const Cardinal n = Creer(Modele(u"DURAND")), autre = Creer(Modele(u"MARTIN"));
  EXPECT_FALSE(Inspecteurs->ModifierLoginCAS(n, Hexa(u"durand.cas")));
  EXPECT_FALSE(Inspecteurs->ModifierCoordonnees(n, Contrat<mc::TypeCoordonnees>(sh::TypeCoordonnees{})));
  const sh::TypeInspecteurPedagogique i = Lire(n);
  ASSERT_TRUE(Base->XiCoordonnees()->Existe(i.NumeroCoordonnees));
  const Cardinal s1 = Stats(webserver::TypeGenreEspace::Espace_Academie, n);
  const Cardinal s2 = Stats(webserver::TypeGenreEspace::Espace_Academie, n, 1);
  const Cardinal sAutreEspace = Stats(webserver::TypeGenreEspace::Espace_Professeur, n);
  const Cardinal sAutre = Stats(webserver::TypeGenreEspace::Espace_Academie, autre);
  const Cardinal r = Relation(n, Discipline(u"MATHS"));
  const Cardinal rAutre = Relation(autre, Discipline(u"HG"));
  const Cardinal p = Professeur([&](sh::TypeProfesseur& x) { x.NumeroInspecteur = n; });
  const Cardinal pAutre = Professeur([&](sh::TypeProfesseur& x) { x.NumeroInspecteur = autre; });

  EXPECT_FALSE(Inspecteurs->Supprimer(n));
  EXPECT_THAT(Faux.Journal,
              ElementsAre("StatsUtilisateurInternet.Supprimer(" + std::to_string(s1) + ")",
                          "StatsUtilisateurInternet.Supprimer(" + std::to_string(s2) + ")",
                          "RelationInspecteurDiscipline.Supprimer(" + std::to_string(r) + ")",
                          "Professeur.ModifierInspecteur(" + std::to_string(p) + ",_)",
                          "LettreEnvoyeeQdr.GererSuppressionCibleOuDestinataire(_,_)",
                          "SMSEnvoyeQdr.GererSuppressionCibleOuDestinataire(_,_)"));
  const std::pair<sh::TypeGenreIndividuMessage, Cardinal> oubli{sh::TypeGenreIndividuMessage::GIM_IPR, n};
  EXPECT_THAT(Oublies, ElementsAre(oubli, oubli));
  EXPECT_FALSE(Base->XiInspecteurPedagogique()->Existe(n));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(i.NumeroCoordonnees));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(i.NumeroAuthentifiant));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(i.NumeroAuthentifiantCAS));
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroInspecteur, 0u);
  EXPECT_EQ(Base->XiProfesseur()->Get(pAutre).NumeroInspecteur, autre);
  for (const Cardinal s : {sAutreEspace, sAutre}) EXPECT_TRUE(Base->XiStatsUtilisateurInternet()->Existe(s));
  EXPECT_TRUE(Base->XiRelationInspecteurDiscipline()->Existe(rAutre));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Lire(autre).NumeroAuthentifiant));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TSuppressionInspecteur, AFailingCascadeRollsTheWholeDeletionBack) {
  const Cardinal n = Creer(Modele(u"DURAND"));
  const Cardinal r = Relation(n, Discipline(u"MATHS"));
  const Cardinal p = Professeur([&](sh::TypeProfesseur& x) { x.NumeroInspecteur = n; });
  Faux.Recenser<mc::IServiceSMSEnvoyeQdr>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("refus");
  };
  EXPECT_ANY_THROW(core::IgnorerResultat(Inspecteurs->Supprimer(n), u"it raises"));
  EXPECT_TRUE(Base->XiInspecteurPedagogique()->Existe(n));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(Lire(n).NumeroAuthentifiant));
  EXPECT_TRUE(Base->XiRelationInspecteurDiscipline()->Existe(r));
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroInspecteur, n);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TInspecteurs, LocalCheckAnswersTheTableAndNeverReportsAUse) {
  const Cardinal n = Creer(Modele(u"DURAND")), integre = Creer(Modele(u"MARTIN"));
  Base->XiInspecteurPedagogique()->AjouterPreExistants(integre);
  ASSERT_NE(Locale(), nullptr);
  bool utilise = true, protege = true;
  EXPECT_TRUE(Locale()->EstSupprimableInspecteur(n, utilise, protege));
  EXPECT_FALSE(utilise);
  EXPECT_FALSE(protege);
  utilise = true;
  EXPECT_FALSE(Locale()->EstSupprimableInspecteur(integre, utilise, protege));
  EXPECT_FALSE(utilise);
  EXPECT_TRUE(protege);
}

TEST_F(TInspecteurs, AContractProxyAlreadyListedStaysAndTheRegistryCreatesTheService) {
  objectdb::TListeProxiesServicesInvocables liste{false};
  TFauxServices faux{liste};
  faux.Recenser<mc::IServiceInspecteurPedagogique>();
  CreerService<TServiceInspecteurPedagogique>(&liste, Base.get(), &Net);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceInspecteurPedagogique>(liste)->Supprimer(5)));
  EXPECT_THAT(faux.Journal, ElementsAre("InspecteurPedagogique.Supprimer(5)"));
  EXPECT_TRUE(liste.ProxyRecense(IServiceInspecteurPedagogiqueLocal::IID));
  liste.Vider();
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  EXPECT_NE(std::find(crees.begin(), crees.end(), String(u"TServiceInspecteurPedagogique")), crees.end());
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_inspecteur_pedagogique_test
