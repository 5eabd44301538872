#include "services/product/ImplServiceVlq_TelephoneEleve.h"

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_telephone_eleve_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;

class TelephoneEleve : public ::testing::Test {
 protected:
  TelephoneEleve() {
    C.Persister(C.Base->XiTelephoneEleve(), u"TelephoneEleve");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Creer<TServiceTelephoneEleve>();
    Service = mc::Acceder<mc::IServiceTelephoneEleve>(C.Liste);
    as::TypeEleve e;
    C.Base->XiEleve()->InitialiserArticle(e);
    Eleve = C.Base->XiEleve()->CreerCS(e);
    EXPECT_TRUE(core::essai::SansErreur(
        Service->Creer(Eleve, 2, u"Grand-mère", u"0102030405", u"0607080910", u"0611121314", Contact)));
  }
  as::TypeTelephoneEleve Lu() { return C.Base->XiTelephoneEleve()->Get(Contact); }
  TCoteVlq C;
  Cardinal Eleve = 0, Contact = 0;
  core::TRef<mc::IServiceTelephoneEleve> Service;
};

TEST_F(TelephoneEleve, EachSetterChangesItsFieldAndTheMobileOnlyWithAWholeRecord) {
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierNom(Contact, u"Oncle")));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierNoDomicile(Contact, String(25, u'1'))));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierNoBureau(Contact, u"0999")));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierAutorisationSMSDomicile(Contact, true)));
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierAutorisationSMSBureau(Contact, true)));
  as::TypeTelephoneEleve t = Lu();
  EXPECT_EQ(t.Nom.VersChaine(), u"Oncle");
  EXPECT_EQ(t.TelephoneDomicile.VersChaine(), String(20, u'1'));
  EXPECT_EQ(t.TelephoneBureau.VersChaine(), u"0999");
  EXPECT_EQ(t.TelephonePortable.VersChaine(), u"0611121314");
  EXPECT_TRUE(t.SMSDomicileAutorise && t.SMSBureauAutorise);
  t.TelephonePortable = u"0700000000";
  ASSERT_TRUE(core::essai::SansErreur(Service->Modifier(Contact, shared::ContratDe<mc::TypeTelephoneEleve>(t))));
  EXPECT_EQ(Lu().TelephonePortable.VersChaine(), u"0700000000");
}

TEST_F(TelephoneEleve, CreationNeedsTheStudentAndDeletionTheContact) {
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(Service->Creer(0, 1, u"x", u"", u"", u"", n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(Contact)));
  EXPECT_FALSE(C.Base->XiTelephoneEleve()->Existe(Contact));
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(Contact), u"it raises"), objectdb::EExceptionArticleInexistant);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_telephone_eleve_test
