// Companies and internship offers, with the real internship services below
// them and fakes for the letters, the SMS and the news.
#include "services/product/ImplServiceVlq_Entreprise.h"

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "services/product/ImplServiceVlq_StagesEssai_test.h"

namespace services::product::essai::impl_service_vlq_entreprise_test {
namespace {

using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GIM = model::shared::TypeGenreIndividuMessage;

class ServiceEntreprise : public TEssaiStages {
 protected:
  core::TRef<mc::IServiceEntreprise> S = mc::Acceder<mc::IServiceEntreprise>(C.Liste);
  core::TRef<mc::IServiceOffreDeStage> O = mc::Acceder<mc::IServiceOffreDeStage>(C.Liste);
};

// Two offers, three internships (one from an offer), a tutor with a link,
// follow-ups: all go, then the company; another company keeps its rows.
TEST_F(ServiceEntreprise, ItsDeletionTakesOffersInternshipsAndTutorsAndTellsTheMessagesOnce) {
  const Cardinal e = Entreprise(), autre = Entreprise(u"Boulangerie");
  const Cardinal o1 = Offre(e), o2 = Offre(e), garde = Offre(autre);
  const Cardinal s1 = Stage(e, o1), s2 = Stage(e), s3 = Stage(e), stageGarde = Stage(autre);
  const Cardinal m = Maitre(e, u"Lefort"), maitreGarde = Maitre(autre, u"Lefort");
  const Cardinal lien = LienMaitre(s1, m), suivi = Suivi(s2), prof = LienProfesseur(s3);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(e)));
  for (const Cardinal n : {o1, o2}) EXPECT_FALSE(Offres().Existe(n));
  for (const Cardinal n : {s1, s2, s3}) EXPECT_FALSE(Stages().Existe(n));
  EXPECT_FALSE(Maitres().Existe(m));
  EXPECT_FALSE(C.Base->XiRelationStageMaitreDeStage()->Existe(lien));
  EXPECT_FALSE(C.Base->XiSuiviStage()->Existe(suivi));
  EXPECT_FALSE(C.Base->XiRelationStageProfesseur()->Existe(prof));
  EXPECT_FALSE(Entreprises().Existe(e));
  EXPECT_TRUE(Entreprises().Existe(autre));
  EXPECT_TRUE(Offres().Existe(garde));
  EXPECT_TRUE(Stages().Existe(stageGarde));
  EXPECT_TRUE(Maitres().Existe(maitreGarde));
  // Once each for the company contact; the tutor's own deletion tells them of the tutor.
  const auto contact = std::make_pair(static_cast<int>(GIM::GIM_RespEntreprise), e);
  const auto maitre = std::make_pair(static_cast<int>(GIM::GIM_MaitreDeStage), m);
  EXPECT_THAT(Lettres, ElementsAre(maitre, contact));
  EXPECT_THAT(SMS, ElementsAre(maitre, contact));
}

TEST_F(ServiceEntreprise, AFailingStepRollsTheWholeDeletionBack) {
  const Cardinal e = Entreprise();
  const Cardinal o = Offre(e), s = Stage(e, o), m = Maitre(e, u"Lefort"), lien = LienMaitre(s, m);
  Faux.Recenser<mc::IServiceSMSEnvoyeQdr>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(e), u"it raises"), core::EResultat);
  EXPECT_TRUE(Entreprises().Existe(e));
  EXPECT_TRUE(Offres().Existe(o));
  EXPECT_TRUE(Stages().Existe(s));
  EXPECT_TRUE(Maitres().Existe(m));
  EXPECT_TRUE(C.Base->XiRelationStageMaitreDeStage()->Existe(lien));
}

TEST_F(ServiceEntreprise, AFreeNumberFailsAndDeletesNothing) {
  const Cardinal e = Entreprise(), o = Offre(e);
  for (const Cardinal libre : {0u, e + 100})
    EXPECT_THROW(core::IgnorerResultat(S->Supprimer(libre), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(Offres().Existe(o));
  EXPECT_THAT(Lettres, IsEmpty());
}

TEST_F(ServiceEntreprise, TheCountryIsClearedWithZeroAndAFreeNumberIsRefused) {
  const Cardinal e = Entreprise();
  const Cardinal pays = Ligne(C.Base->XiPays(), [](model::shared::TypePays& p) { p.Nom = u"Belgique"; });
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPays(e, pays)));
  EXPECT_EQ(Entreprises().Get(e).NumeroPays, pays);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPays(e, pays + 50), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Entreprises().Get(e).NumeroPays, pays);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPays(e, 0)));
  EXPECT_EQ(Entreprises().Get(e).NumeroPays, 0u);
}

TEST_F(ServiceEntreprise, TheTextSettersWriteTheirFieldAndAWholeRecordKeepsTheStoredIdent) {
  const Cardinal e = Entreprise();
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierVille(e, u"Lyon")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierEMailResponsable(e, u"rh@garage.fr")));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNoSIRET(e, u"123")));
  EXPECT_EQ(Entreprises().Get(e).Ville, u"Lyon");
  EXPECT_EQ(Entreprises().Get(e).EmailResponsable, u"rh@garage.fr");
  EXPECT_EQ(Entreprises().Get(e).NoSIRET, u"123");
  sl::TypeEntreprise r = Entreprises().Get(e);
  const Cardinal ident = r.Ident;
  r.Ident = ident + 7;
  r.RaisonSociale = u"Carrosserie";
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(e, shared::ContratDe<mc::TypeEntreprise>(r))));
  EXPECT_EQ(Entreprises().Get(e).Ident, ident);
  EXPECT_EQ(Entreprises().Get(e).RaisonSociale, u"Carrosserie");
  EXPECT_THROW(core::IgnorerResultat(S->ModifierVille(e + 40, u"Lyon"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceEntreprise, AnOffersCreationSetsOnePlaceAndRefusesAMissingReference) {
  const Cardinal e = Entreprise();
  Cardinal o = 0;
  ASSERT_TRUE(core::essai::SansErreur(O->Creer(e, Type, SujetParDefaut, o)));
  EXPECT_EQ(Offres().Get(o).Nombre, 1);
  EXPECT_EQ(Offres().Get(o).NumeroEntreprise, e);
  const struct {
    Cardinal Entreprise, Type, Sujet;
  } cas[] = {{0, Type, SujetParDefaut}, {e, 0, SujetParDefaut}, {e, Type, 0}, {e + 9, Type, SujetParDefaut}};
  for (const auto& c : cas) {
    Cardinal autre = 0;
    EXPECT_THROW(core::IgnorerResultat(O->Creer(c.Entreprise, c.Type, c.Sujet, autre), u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(Offres().NombreArticles(), 1u);
}

TEST_F(ServiceEntreprise, DeletingAnOfferKeepsItsInternshipsWithoutOffer) {
  const Cardinal e = Entreprise(), o = Offre(e), autre = Offre(e);
  const Cardinal s1 = Stage(e, o), s2 = Stage(e, o), s3 = Stage(e, autre);
  ASSERT_TRUE(core::essai::SansErreur(O->Supprimer(o)));
  EXPECT_FALSE(Offres().Existe(o));
  for (const Cardinal s : {s1, s2}) {
    ASSERT_TRUE(Stages().Existe(s));
    EXPECT_EQ(Stages().Get(s).NumeroOffreDeStage, 0u);
  }
  EXPECT_EQ(Stages().Get(s3).NumeroOffreDeStage, autre);
  EXPECT_THROW(core::IgnorerResultat(O->Supprimer(o), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceEntreprise, AnOffersSubjectFollowsOnItsInternshipsInOneTransaction) {
  const Cardinal e = Entreprise(), o = Offre(e), autre = Offre(e);
  const Cardinal s1 = Stage(e, o), s2 = Stage(e, o), s3 = Stage(e, autre);
  const Cardinal nouveau = Sujet(u"Vente");
  ASSERT_TRUE(core::essai::SansErreur(O->ModifierSujetDeStage(o, nouveau)));
  EXPECT_EQ(Offres().Get(o).NumeroSujetDeStage, nouveau);
  for (const Cardinal s : {s1, s2}) EXPECT_EQ(Stages().Get(s).NumeroSujetDeStage, nouveau);
  EXPECT_EQ(Stages().Get(s3).NumeroSujetDeStage, SujetParDefaut);
  // An internship that refuses the subject keeps the offer's as it was.
  const Cardinal troisieme = Sujet(u"Atelier");
  Faux.Recenser<mc::IServiceStage>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(O->ModifierSujetDeStage(o, troisieme), u"it raises"), core::EResultat);
  EXPECT_EQ(Offres().Get(o).NumeroSujetDeStage, nouveau);
  EXPECT_THROW(core::IgnorerResultat(O->ModifierSujetDeStage(o, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceEntreprise, TheArrayDeletionRecordsTheFreeNumberAndGoesOn) {
  const Cardinal a = Entreprise(), b = Entreprise(u"Fleuriste");
  const auto r = S->SupprimerTableau({a, b + 30, b}, shared::kContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(b + 30));
  EXPECT_FALSE(Entreprises().Existe(a));
  EXPECT_FALSE(Entreprises().Existe(b));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_entreprise_test
