// The professions, situations and their links, with the staged guardians
// of a national import they are cleared from: texts cut to capacity (a
// situation's kept whole), deletions that clear the guardians and remove
// the links first and roll all back on a failure, and the staging
// service's local-only registration and its array results.
#include "services/shared/ImplServiceQdr_Profession.h"

#include <gmock/gmock.h>

#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "model/shared/TableQdr_Situation.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Civilite.h"
#include "services/shared/ImplServiceQdr_Responsable.h"
#include "services/shared/ImplServiceQdr_Situation.h"
#include "services/shared/ProxyServiceLocal.h"

namespace services::shared::essai::impl_service_qdr_profession_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using OOT = objectdb::TypeOptionOperationTableau;

std::vector<Cardinal> Echecs(const TRef<core::IResultat>& AResultat) {
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(AResultat.Get());
  return t ? t->GetEchecs() : std::vector<Cardinal>{};
}

class ProfessionsSituations : public TEssaiPersonnes {
 protected:
  ProfessionsSituations() {
    Persister(Net, Base.get(), Base->XiResponsable(), u"Responsable");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiProfession(), u"Profession");
    Persister(Net, Base.get(), Base->XiSituation(), u"Situation");
    Persister(Net, Base.get(), Base->XiRelationProfessionSituation(), u"RelationProfessionSituation");
    Professions = CreerService<TServiceProfession>(&Liste, Base.get(), &Net).Get();
    Situations = CreerService<TServiceSituation>(&Liste, Base.get(), &Net).Get();
    Liens = CreerService<TServiceRelationProfessionSituation>(&Liste, Base.get(), &Net).Get();
    Parents = CreerService<TServiceResponsable>(&Liste, Base.get(), &Net).Get();
    GEP = CreerService<TServiceResponsableGEP>(&Liste, Base.get(), &Net).Get();
  }

  Cardinal Parent(Cardinal AProfession, Cardinal ASituation) {
    Cardinal n = 0;
    EXPECT_FALSE(Parents->Creer(Nom(u"P"), u"X", u"", 0, n));
    EXPECT_FALSE(Parents->ModifierProfession(n, AProfession));
    EXPECT_FALSE(Parents->ModifierSituation(n, ASituation));
    return n;
  }
  Cardinal Stage(const String& ANom, Cardinal AProfession = 0, Cardinal ASituation = 0) {
    sh::TypeResponsableGEP r;
    Base->XiResponsableGEP()->InitialiserArticle(r);
    r.Nom = ANom;
    r.NumeroProfession = AProfession;
    r.NumeroSituation = ASituation;
    Cardinal n = 0;
    GEP->CreerSurModele(r, n);
    return n;
  }
  Cardinal Profession(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_FALSE(Professions->Creer(ALibelle, u"01", n));
    return n;
  }
  Cardinal Situation(const String& ALibelle) {
    Cardinal n = 0;
    Situations->Creer(ALibelle, u"court", n);
    return n;
  }
  Cardinal Lien(Cardinal AProfession, Cardinal ASituation) {
    Cardinal n = 0;
    EXPECT_FALSE(Liens->Creer(ASituation, AProfession, n));
    return n;
  }

  TServiceProfession* Professions = nullptr;
  TServiceSituation* Situations = nullptr;
  TServiceRelationProfessionSituation* Liens = nullptr;
  TServiceResponsable* Parents = nullptr;
  TServiceResponsableGEP* GEP = nullptr;
};

TEST_F(ProfessionsSituations, AProfessionsTextsAreCutToTheirFieldsASituationsKeptWhole) {
  const String cinquante(50, u'p');
  Cardinal p = 0;
  ASSERT_FALSE(Professions->Creer(cinquante, u"123", p));
  EXPECT_EQ(Base->XiProfession()->Get(p).LibelleLong, String(40, u'p'));
  EXPECT_EQ(Base->XiProfession()->Get(p).CodeSconet, u"12");
  EXPECT_EQ(Base->XiProfession()->Get(p).LibelleCourt, u"");
  ASSERT_FALSE(Professions->ModifierLibelleCourt(p, String(12, u'c')));
  EXPECT_EQ(Base->XiProfession()->Get(p).LibelleCourt, String(10, u'c'));
  Cardinal s = 0;
  Situations->Creer(cinquante, String(30, u'c'), s);
  EXPECT_EQ(Base->XiSituation()->Get(s).LibelleLong, cinquante);
  EXPECT_EQ(Base->XiSituation()->Get(s).LibelleCourt, String(30, u'c'));
  EXPECT_EQ(Base->XiSituation()->Get(s).CodeSconet, u"");
  Situations->ModifierCodeSconet(s, u"1234");
  EXPECT_EQ(Base->XiSituation()->Get(s).CodeSconet, u"1234");
  // The long label is one per row.
  EXPECT_NE(Message([&] { core::IgnorerResultat(Professions->Creer(cinquante, u"9", p), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { Situations->Creer(cinquante, u"", s); }), "no exception");
}

TEST_F(ProfessionsSituations, DeletingAProfessionClearsItsGuardiansAndRemovesItsLinks) {
  const Cardinal p = Profession(u"Boulanger"), autre = Profession(u"Maçon");
  const Cardinal s1 = Situation(u"Employé"), s2 = Situation(u"Retraité");
  const Cardinal a = Parent(p, s1), b = Parent(p, 0), c = Parent(autre, 0);
  const Cardinal g = Stage(u"GEP", p, s1);
  Lien(p, s1);
  Lien(p, s2);
  const Cardinal garde = Lien(autre, s1);
  ASSERT_FALSE(Professions->Supprimer(p));
  EXPECT_FALSE(Base->XiProfession()->Existe(p));
  EXPECT_EQ(Base->XiResponsable()->Get(a).NumeroProfession, 0u);
  EXPECT_EQ(Base->XiResponsable()->Get(b).NumeroProfession, 0u);
  EXPECT_EQ(Base->XiResponsable()->Get(c).NumeroProfession, autre);
  EXPECT_EQ(Base->XiResponsable()->Get(a).NumeroSituation, s1);
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).NumeroProfession, 0u);
  EXPECT_THAT(Base->XiRelationProfessionSituation()->NumerosArticles(), ElementsAre(garde));
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(ProfessionsSituations, DeletingASituationClearsItsGuardiansOrOnlyDestroysTheRow) {
  const Cardinal p = Profession(u"Boulanger");
  const Cardinal s = Situation(u"Employé"), seule = Situation(u"Retraité");
  const Cardinal a = Parent(p, s);
  const Cardinal g = Stage(u"GEP", 0, s);
  Lien(p, s);
  Situations->Supprimer(s);
  EXPECT_EQ(Base->XiResponsable()->Get(a).NumeroSituation, 0u);
  EXPECT_EQ(Base->XiResponsable()->Get(a).NumeroProfession, p);
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).NumeroSituation, 0u);
  EXPECT_EQ(Base->XiRelationProfessionSituation()->NombreArticles(), 0);
  Faux.Journal.clear();
  Situations->Supprimer(seule);
  EXPECT_FALSE(Base->XiSituation()->Existe(seule));
  EXPECT_EQ(Base->XiSituation()->NombreArticles(), 0);
}

TEST_F(ProfessionsSituations, AMissingRowIsRefusedBeforeAnyChange) {
  EXPECT_THROW(core::IgnorerResultat(Professions->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Situations->Supprimer(0), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Liens->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  const Cardinal p = Profession(u"Boulanger");
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(Liens->Creer(0, p, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Professions->ModifierLibelleLong(99, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  const Cardinal s = Situation(u"Employé");
  Lien(p, s);
  EXPECT_NE(Message([&] { core::IgnorerResultat(Liens->Creer(s, p, n), u"it raises"); }),
            "no exception");  // the pair is one row
  EXPECT_EQ(Base->XiRelationProfessionSituation()->NombreArticles(), 1);
}

TEST_F(ProfessionsSituations, AFailingGuardianCascadeLeavesTheProfessionItsLinksAndItsGuardians) {
  const Cardinal p = Profession(u"Boulanger");
  const Cardinal s = Situation(u"Employé");
  const Cardinal a = Parent(p, 0);
  const Cardinal l = Lien(p, s);
  Faux.Recenser<mc::IServiceResponsable>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refus");
  };
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Professions->Supprimer(p), u"it raises"); }), HasSubstr("refus"));
  EXPECT_TRUE(Base->XiProfession()->Existe(p));
  EXPECT_TRUE(Base->XiRelationProfessionSituation()->Existe(l));
  EXPECT_EQ(Base->XiResponsable()->Get(a).NumeroProfession, p);
  EXPECT_FALSE(Net.EnTransaction());
}

TEST_F(ProfessionsSituations, TheLinkArrayRecordsEachElement) {
  const Cardinal p = Profession(u"Boulanger");
  const Cardinal l = Lien(p, Situation(u"Employé"));
  const auto r = Liens->SupprimerTableau({l, 99}, OOT::OOT_ContinuerSiErreurRetourSucces);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 1);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(99u));
}

// --- the staged guardians of a national import

TEST_F(ProfessionsSituations, StagedTextsAreCutAndReferencesChecked) {
  const Cardinal g = Stage(u"DURAND");
  GEP->ModifierVille(g, String(60, u'v'));
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).Ville.VersChaine(), String(50, u'v'));
  GEP->ModifierAdresse1(g, String(40, u'a'));
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).Adresse1.VersChaine(), String(32, u'a'));
  EXPECT_THROW(GEP->ModifierProfession(g, 99), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(GEP->ModifierPays(g, 99), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(GEP->ModifierVille(99, u"x"), objectdb::EExceptionArticleInexistant);
  const Cardinal c = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& x) { x.Nom = u"Mme"; });
  const Cardinal h = Stage(u"MARTIN");
  GEP->ModifierCivilite(g, c);
  GEP->ModifierCivilite(h, c);
  EXPECT_TRUE(Echecs(GEP->ModifierCiviliteTableau({g, h}, 0, OOT::OOT_ContinuerSiErreur)).empty());
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).NumeroCivilite, 0u);
  EXPECT_EQ(Base->XiResponsableGEP()->Get(h).NumeroCivilite, 0u);
}

TEST_F(ProfessionsSituations, StagedArraysRecordOnlyTheirFailures) {
  const Cardinal a = Stage(u"A"), b = Stage(u"B");
  auto r = GEP->SupprimerTableau({a, 99, b}, OOT::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(99u));
  EXPECT_EQ(Base->XiResponsableGEP()->NombreArticles(), 0);
  Stage(u"C");
  Stage(u"D");
  r = GEP->SupprimerTout(OOT::OOT_ContinuerSiErreurRetourSucces);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_TRUE(t->GetEchecs().empty());
  EXPECT_EQ(Base->XiResponsableGEP()->NombreArticles(), 0);
}

TEST_F(ProfessionsSituations, DeletingACivilityClearsItFromTheStagedGuardians) {
  CreerService<TServiceCivilite>(&Liste, Base.get(), &Net);
  const Cardinal c = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& x) { x.Nom = u"Mme"; });
  const Cardinal g = Stage(u"DURAND"), h = Stage(u"MARTIN");
  GEP->ModifierCivilite(g, c);
  ASSERT_FALSE(mc::Acceder<mc::IServiceCivilite>(Liste)->Supprimer(c));
  EXPECT_FALSE(Base->XiCivilite()->Existe(c));
  EXPECT_EQ(Base->XiResponsableGEP()->Get(g).NumeroCivilite, 0u);
  EXPECT_EQ(Base->XiResponsableGEP()->Get(h).NumeroCivilite, 0u);
}

TEST_F(ProfessionsSituations, TheStagingServiceAnswersNoRemoteCall) {
  auto proxy = Liste.GetProxy(IServiceResponsableGEP::IID);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetVisibilite(), 0x80000000u);
  ASSERT_TRUE(dynamic_cast<TProxyServiceLocal*>(proxy.Get()));
  core::TMemoryStream flux;
  EXPECT_THAT(Message([&] { proxy->InvoquerLocalement(3, nullptr, flux); }),
              HasSubstr("L'invocation à distance n'est pas autorisée pour ce type de service"));
  EXPECT_TRUE(mc::Acceder<IServiceResponsableGEP>(Liste));
  for (const auto& g : {mc::IServiceProfession::IID, mc::IServiceSituation::IID, mc::IServiceRelationProfessionSituation::IID})
    EXPECT_EQ(Liste.GetProxy(g)->GetVisibilite(), 10u);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_profession_test
