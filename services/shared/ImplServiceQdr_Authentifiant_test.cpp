// The login records' service: the password date, the hexadecimal forms
// refused when malformed, a record never shared, and the deletion that
// re-points the people who used the record or rolls everything back.
#include "services/shared/ImplServiceQdr_Authentifiant.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_authentifiant_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using TLogins = TEssaiPersonnes;
using GA = sh::TypeGenreAuthentifiant;
using GC = sh::TypeGenreConnexion;

TEST_F(TLogins, ModifyKeepsOrRefreshesThePasswordDateAndKeepsTheStoredIdent) {
  const Cardinal n = Login(u"DUPONT");
  const Cardinal ident = Base->XiAuthentifiant()->Get(n).Ident;
  sh::TypeAuthentifiant a = Base->XiAuthentifiant()->Get(n);
  a.DateModifMDP = 2000;
  a.Ident = ident + 50;
  a.MasquerMDP = true;
  EXPECT_FALSE(Authentifiants->Modifier(n, Contrat<mc::TypeAuthentifiant>(a), false));
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).DateModifMDP, 2000);
  EXPECT_TRUE(Base->XiAuthentifiant()->Get(n).MasquerMDP);
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).Ident, ident);
  EXPECT_FALSE(Authentifiants->Modifier(n, Contrat<mc::TypeAuthentifiant>(a), true));
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).DateModifMDP, kMaintenant);
}

TEST_F(TLogins, HexadecimalPasswordRefreshesTheDateAndHexadecimalLoginDoesNot) {
  const Cardinal n = Login(u"DUPONT");
  EXPECT_FALSE(Authentifiants->ModifierLoginEnHexa(n, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"MARTIN"))));
  EXPECT_EQ(core::LoginCrypteVersChaine(Base->XiAuthentifiant()->Get(n).Login), u"MARTIN");
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).DateModifMDP, 1000);
  const auto mdp = core::ChaineVersMotDePasseCrypte(u"SECRET");
  EXPECT_FALSE(Authentifiants->ModifierMotDePasseEnHexa(n, core::MotDePasseCrypteVersHexa(mdp)));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Base->XiAuthentifiant()->Get(n).MotDePasse), u"SECRET");
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).DateModifMDP, kMaintenant);
  Authentifiants->ModifierDateModifMDP(n, 3000);
  EXPECT_EQ(Base->XiAuthentifiant()->Get(n).DateModifMDP, 3000);
  EXPECT_FALSE(Authentifiants->ModifierMasquerMotDePasse(n, true));
  EXPECT_TRUE(Base->XiAuthentifiant()->Get(n).MasquerMDP);
}

TEST_F(TLogins, MalformedHexadecimalIsRefusedChangesNothingAndIsNotRepeated) {
  const Cardinal n = Login(u"DUPONT");
  ASSERT_TRUE(core::essai::SansErreur(Authentifiants->ModifierMotDePasseEnHexa(
      n, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"OK")))));
  Horloge->Regler(kMaintenant + 1);
  const sh::TypeAuthentifiant avant = Base->XiAuthentifiant()->Get(n);
  const String loginHexa = core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"MARTIN"));
  const String mdpHexa = core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"SECRET"));
  const String mauvais[] = {u"", loginHexa.substr(2), loginHexa + u"00", u"ZZ" + loginHexa.substr(2),
                            mdpHexa};  // a password's length is no login's
  for (const String& h : mauvais) {
    const std::string m =
        Message([&] { core::IgnorerResultat(Authentifiants->ModifierLoginEnHexa(n, h), u"it raises"); });
    EXPECT_EQ(m, "Valeur héxadécimale incorrecte");
  }
  const String mauvaisMdp[] = {mdpHexa.substr(0, 54), mdpHexa + u"AB", u"G" + mdpHexa.substr(1), loginHexa};
  for (const String& h : mauvaisMdp) {
    const std::string m =
        Message([&] { core::IgnorerResultat(Authentifiants->ModifierMotDePasseEnHexa(n, h), u"it raises"); });
    EXPECT_EQ(m, "Valeur héxadécimale incorrecte");
  }
  const sh::TypeAuthentifiant apres = Base->XiAuthentifiant()->Get(n);
  EXPECT_TRUE(core::LoginsCryptesEgaux(apres.Login, avant.Login));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(apres.MotDePasse), u"OK");
  EXPECT_EQ(apres.DateModifMDP, avant.DateModifMDP) << "a refused password leaves the date";
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(TLogins, SameLoginInOtherCaseForTheSameKindIsRefusedAsAnErrorThatCancels) {
  Login(u"DUPONT");
  sh::TypeAuthentifiant a;
  Base->XiAuthentifiant()->InitialiserArticle(a);
  a.Ident = Base->XiAuthentifiant()->GetIdentValide();
  a.Login = core::ChaineVersLoginCrypte(u"dupont");
  Cardinal cree = 0;
  try {
    core::IgnorerResultat(Authentifiants->Creer(Contrat<mc::TypeAuthentifiant>(a), cree), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const core::EResultat& e) {
    auto r = const_cast<core::EResultat&>(e).GetResultat();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_TRUE(r->GetEstAnnulation());
  }
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), 1);
  // Another kind of person may have it.
  a.GenreConnexion = GC::GConnex_Resp;
  EXPECT_FALSE(Authentifiants->Creer(Contrat<mc::TypeAuthentifiant>(a), cree));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(cree));
}

TEST_F(TLogins, ARecordIsNeverShared) {
  const Cardinal cinq = Login(u"A"), sept = Login(u"B"), libre = Login(u"C");
  Professeur([&](sh::TypeProfesseur& p) { p.NumeroAuthentifiant = sept; });
  EXPECT_FALSE(Authentifiants->FaireSurChangement(cinq, cinq));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(cinq));
  EXPECT_THROW(core::IgnorerResultat(Authentifiants->FaireSurChangement(cinq, sept), u"it raises"), core::EResultat);
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(cinq));
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(sept));
  EXPECT_FALSE(Authentifiants->FaireSurChangement(cinq, libre));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(cinq));
  EXPECT_FALSE(Authentifiants->FaireSurChangement(libre, 0));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(libre));
  EXPECT_FALSE(Authentifiants->FaireSurChangement(libre, 0)) << "an old record already gone is no error";
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(TLogins, DeletionGivesTheFirstTeacherOfEachKindAnInitialRecord) {
  const Cardinal web = Login(u"P1"), cas = Login(u"P1", GC::GConnex_PersonnelProfs, GA::GAut_CAS);
  const Cardinal p1 = Professeur([&](sh::TypeProfesseur& p) {
    p.NumeroAuthentifiant = web;
    p.NumeroAuthentifiantCAS = cas;
  });
  Faux.Recenser<mc::IServiceResponsable>();
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string& AOp, void* const* A) {
    ASSERT_EQ(AOp, "AffecterAuthentifiantInitialDeGenre");
    EXPECT_EQ(*static_cast<const GA*>(A[1]), GA::GAut_Marvix);
    auto p = Base->XiProfesseur()->Get(*static_cast<Cardinal*>(A[0]));
    p.NumeroAuthentifiant = Login(u"P1-NOUVEAU");
    Base->XiProfesseur()->ModifierCS(*static_cast<Cardinal*>(A[0]), p);
  };
  EXPECT_FALSE(Authentifiants->Supprimer(web));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(web));
  EXPECT_NE(Base->XiProfesseur()->Get(p1).NumeroAuthentifiant, web);
  EXPECT_EQ(Base->XiProfesseur()->Get(p1).NumeroAuthentifiantCAS, cas);
  EXPECT_THAT(Faux.Journal, ElementsAre("Professeur.AffecterAuthentifiantInitialDeGenre(" + std::to_string(p1) + ",_)"));
}

TEST_F(TLogins, DeletionRepointsTheParentsKindsThroughTheirService) {
  const Cardinal ent = Login(u"R1", GC::GConnex_Resp, GA::GAut_ENT);
  const Cardinal r1 = Parent([&](sh::TypeResponsable& r) { r.NumeroAuthentifiantENT = ent; });
  Faux.Recenser<mc::IServiceProfesseur>();
  Faux.Recenser<mc::IServiceResponsable>().Reaction = [&](const std::string&, void* const* A) {
    auto r = Base->XiResponsable()->Get(*static_cast<Cardinal*>(A[1]));
    r.NumeroAuthentifiantENT = Login(u"R1-NOUVEAU", GC::GConnex_Resp, GA::GAut_ENT);
    Base->XiResponsable()->ModifierCS(*static_cast<Cardinal*>(A[1]), r);
  };
  EXPECT_FALSE(Authentifiants->Supprimer(ent));
  EXPECT_FALSE(Base->XiAuthentifiant()->Existe(ent));
  EXPECT_THAT(Faux.Journal, ElementsAre("Responsable.AffecterAuthentifiantENTParDefaut(" + std::to_string(r1) + ")"));
}

TEST_F(TLogins, RecordOfAStaffMemberStaysAndTheTeacherRepointedBeforeIsRolledBack) {
  const Cardinal n = Login(u"X");
  const Cardinal p1 = Professeur([&](sh::TypeProfesseur& p) { p.NumeroAuthentifiant = n; });
  Personnel([&](sh::TypePersonnel& p) { p.NumeroAuthentifiant = n; });
  Faux.Recenser<mc::IServiceResponsable>();
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
    auto p = Base->XiProfesseur()->Get(*static_cast<Cardinal*>(A[0]));
    p.NumeroAuthentifiant = Login(u"X-NOUVEAU");
    Base->XiProfesseur()->ModifierCS(*static_cast<Cardinal*>(A[0]), p);
  };
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Authentifiants->Supprimer(n), u"it raises"); }),
              HasSubstr("article référencé"));
  EXPECT_EQ(Faux.Journal.size(), 1u) << "the teacher was re-pointed first";
  EXPECT_TRUE(Base->XiAuthentifiant()->Existe(n));
  EXPECT_EQ(Base->XiProfesseur()->Get(p1).NumeroAuthentifiant, n);
  EXPECT_FALSE(Net.EnTransaction());
  EXPECT_THROW(core::IgnorerResultat(Authentifiants->Supprimer(n + 100), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(TLogins, ArrayDeletionGoesThroughTheSingleOne) {
  const Cardinal a = Login(u"A"), b = Login(u"B");
  auto r = Authentifiants->SupprimerTableau({a, b}, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  EXPECT_FALSE(r);
  EXPECT_EQ(Base->XiAuthentifiant()->NombreArticles(), 0);
}

TEST_F(TLogins, TheSharedRegistryCreatesTheLoginAndContactServicesOverTheBase) {
  const std::vector<String> noms{u"TServiceAuthentifiant", u"TServiceCoordonnees"};
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const String& n : noms) EXPECT_NE(std::find(crees.begin(), crees.end(), n), crees.end());
  objectdb::TListeProxiesServicesInvocables liste{false};
  for (const TEntreeRegistre& e : ServicesLocauxQdr())
    if (std::find(noms.begin(), noms.end(), String(e.Classe)) != noms.end()) e.Creer(&liste, Base.get(), &Net);
  EXPECT_TRUE(dynamic_cast<TServiceAuthentifiant*>(mc::Acceder<mc::IServiceAuthentifiant>(liste).Get()));
  EXPECT_TRUE(dynamic_cast<TServiceCoordonnees*>(mc::Acceder<mc::IServiceCoordonnees>(liste).Get()));
  liste.Vider();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_authentifiant_test
