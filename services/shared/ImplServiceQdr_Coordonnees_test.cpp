// The contact rows' service: the mobile prefix update, a row never shared,
// and the deletion that detaches the establishment and the people first.
#include "services/shared/ImplServiceQdr_Coordonnees.h"

#include <gmock/gmock.h>

#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "services/shared/EssaiPersonnes_test.h"

namespace services::shared::essai::impl_service_qdr_coordonnees_test {
namespace {

using ::testing::ElementsAre;
using objectdb::TypeOptionOperationTableau;
using TContacts = TEssaiPersonnes;

TRef<objectdb::IResultatOperationTableau> Partiel(const TRef<core::IResultat>& R) {
  return core::Interroger<objectdb::IResultatOperationTableau>(R);
}

TEST_F(TContacts, PrefixUpdateChangesOnlyTheSamePrefixAsTextAndCountsEveryRow) {
  const Cardinal a = Contact(u"+33"), b = Contact(u"0033"), c = Contact(u"+32");
  auto r = Coordonnees->MettreAJourIndicatifsTelephonique(u"+33", u"+32",
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  auto p = Partiel(r);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetNombreSucces(), 3);
  EXPECT_FALSE(p->GetEstUneErreur());
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(a).TelephonePortable.Indicatif), u"+32");
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(b).TelephonePortable.Indicatif), u"0033");
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(c).TelephonePortable.Indicatif), u"+32");
  const Cardinal d = Contact(u"abc");
  EXPECT_FALSE(Coordonnees->MettreAJourIndicatifsTelephonique(u"ABC", u"+1", TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(d).TelephonePortable.Indicatif), u"+1") << "case ignored";
}

TEST_F(TContacts, FieldSettersWriteTheirFieldAndMobilePhoneTogether) {
  const Cardinal a = Contact();
  EXPECT_FALSE(Coordonnees->ModifierEMail(a, u"a@b.fr"));
  EXPECT_FALSE(Coordonnees->ModifierSMSAutorise(a, true));
  sh::TypeTelephonePortable t{u"+41", u"0612"};
  EXPECT_FALSE(Coordonnees->ModifierTelephonePortable(a, Contrat<mc::TypeTelephonePortable>(t)));
  EXPECT_FALSE(Coordonnees->ModifierNumeroVilleTableau({a}, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  const auto c = Base->XiCoordonnees()->Get(a);
  EXPECT_EQ(String(c.EMail), u"a@b.fr");
  EXPECT_TRUE(c.SMSAutorise);
  EXPECT_EQ(c.TelephonePortable, t);
  EXPECT_THROW(core::IgnorerResultat(Coordonnees->ModifierEMail(a + 100, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(TContacts, ChangeKeepsOrDeletesTheOldRowAndRefusesAUsedOne) {
  const Cardinal quatre = Contact(), neuf = Contact(), pris = Contact();
  Professeur([&](sh::TypeProfesseur& p) { p.NumeroCoordonnees = pris; });
  EXPECT_FALSE(Coordonnees->FaireSurChangement(quatre, neuf, false));
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(quatre));
  EXPECT_THROW(core::IgnorerResultat(Coordonnees->FaireSurChangement(quatre, pris, true), u"it raises"),
               core::EResultat);
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(quatre));
  EXPECT_FALSE(Coordonnees->FaireSurChangement(quatre, quatre, true));
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(quatre));
  EXPECT_FALSE(Coordonnees->FaireSurChangement(quatre, neuf, true));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(quatre));
}

TEST_F(TContacts, DeletionDetachesTheEstablishmentTheParentAndTheTeacherFirst) {
  const Cardinal c = Contact();
  const Cardinal e = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& x) {
    x.Nom = u"LYCEE";
    x.NumeroCoordonnees = c;
  });
  const Cardinal r = Parent([&](sh::TypeResponsable& x) { x.NumeroCoordonnees = c; });
  const Cardinal p = Professeur([&](sh::TypeProfesseur& x) { x.NumeroCoordonnees = c; });
  Faux.Recenser<mc::IServiceResponsable>().Reaction = [&](const std::string&, void* const* A) {
    auto x = Base->XiResponsable()->Get(*static_cast<Cardinal*>(A[1]));
    x.NumeroCoordonnees = *static_cast<Cardinal*>(A[2]);
    Base->XiResponsable()->ModifierCS(*static_cast<Cardinal*>(A[1]), x);
  };
  Faux.Recenser<mc::IServiceProfesseur>().Reaction = [&](const std::string&, void* const* A) {
    auto x = Base->XiProfesseur()->Get(*static_cast<Cardinal*>(A[0]));
    x.NumeroCoordonnees = *static_cast<Cardinal*>(A[1]);
    Base->XiProfesseur()->ModifierCS(*static_cast<Cardinal*>(A[0]), x);
  };
  EXPECT_FALSE(Coordonnees->Supprimer(c));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(c));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, 0u);
  EXPECT_EQ(Base->XiResponsable()->Get(r).NumeroCoordonnees, 0u);
  EXPECT_EQ(Base->XiProfesseur()->Get(p).NumeroCoordonnees, 0u);
  EXPECT_THAT(Faux.Journal, ElementsAre("Responsable.ModifierCoordonnees(" + std::to_string(r) + ",0,_)",
                                        "Professeur.ModifierNumeroCoordonnees(" + std::to_string(p) + ",0,_)"));
}

TEST_F(TContacts, RowOfAStaffMemberStaysWithTheEstablishmentRolledBack) {
  const Cardinal c = Contact();
  const Cardinal e = Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& x) {
    x.Nom = u"COLLEGE";
    x.NumeroCoordonnees = c;
  });
  Personnel([&](sh::TypePersonnel& x) { x.NumeroCoordonnees = c; });
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Coordonnees->Supprimer(c), u"it raises"); }),
              ::testing::HasSubstr("article référencé"));
  EXPECT_TRUE(Base->XiCoordonnees()->Existe(c));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, c);
  EXPECT_FALSE(Net.EnTransaction());
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_coordonnees_test
