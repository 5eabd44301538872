// The SMS-template service over the shared base: creation with its checked
// enumerations, the whole-template change offered to this product only,
// built-in templates, and a deletion that detaches the messages sent with
// the template.
#include "services/shared/ImplServiceQdr_SMSType.h"

#include <gmock/gmock.h>

#include <functional>

#include "services/shared/ServicesSMSEssai_test.h"

namespace services::shared::essai::impl_service_qdr_sms_type_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SmsTemplates : public ::testing::Test {
 protected:
  Cardinal Predefini() {
    const Cardinal n = C.Modele(u"Absence du jour");
    T.AjouterPreExistants(n);
    return n;
  }
  static core::Byte Octet(const ms::TypeProduitsMessage& AProduits) {
    core::Byte b = 0;
    AProduits.VersOctets(&b);
    return b;
  }

  TCoteSMS C;
  TServiceSMSTypeQdr& S = *C.Modeles;
  ms::TXiSMSTypeQDR& T = C.TableModeles();
};

TEST_F(SmsTemplates, CreateStoresTheKindsAsIntegersAndPacksTheOptions) {
  Cardinal n = 0;
  ASSERT_FALSE(S.Creer(Origine(OCS::OCSMST_Pre_RespRetardEleve), GIM::GIM_Eleve, CM::CM_Retard, u"Retard", u"Bonjour",
                       ms::TypeProduitsMessage{P::Tzq_ZKT, P::Tzq_Zq},
                       ms::TypeOptionsVisibiliteMessage{OVM::OVM_Client, OVM::OVM_HTTP}, n));
  const ms::TypeSMSType t = T.Get(n);
  EXPECT_EQ(t._OrigineCreation, 4);
  EXPECT_EQ(t._GenreDestinataire, static_cast<core::Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(t._Categorie, static_cast<core::Integer>(CM::CM_Retard));
  EXPECT_EQ(t.Libelle, u"Retard");
  EXPECT_EQ(t.Texte, u"Bonjour");
  EXPECT_FALSE(t.ProposeParDefaut);
  EXPECT_EQ(Octet(t.ProduitsUtilisateurs), 4 | 16);
  EXPECT_EQ(t._OptionsVisibilite, 2u | 8u);
  EXPECT_NE(t.Ident, 0u);
}

TEST_F(SmsTemplates, AValueOutsideItsEnumerationIsRefusedBeforeAnythingIsWritten) {
  const Cardinal n = C.Modele(u"Relance");
  const ms::TypeOptionsVisibiliteMessage options{OVM::OVM_VS};
  struct Cas {
    const char* Quoi;
    mc::TypeOrigineCreationSMSType Orig;
    GIM Genre;
    CM Categorie;
  };
  const Cas cas[] = {
      {"origin", static_cast<mc::TypeOrigineCreationSMSType>(6), GIM::GIM_Responsable, CM::CM_Absence},
      {"recipient kind", Origine(OCS::OCSMST_Utilisateur), static_cast<GIM>(8), CM::CM_Absence},
      {"category", Origine(OCS::OCSMST_Utilisateur), GIM::GIM_Responsable, static_cast<CM>(250)},
  };
  for (const Cas& c : cas) {
    Cardinal cree = 0;
    EXPECT_THAT(Message([&] {
                  core::IgnorerResultat(S.Creer(c.Orig, c.Genre, c.Categorie, u"Autre", u"x",
                                                ms::TypeProduitsMessage{P::Tzq_Zq}, options, cree),
                                        u"it raises");
                }),
                HasSubstr("Valeur hors limites"))
        << c.Quoi;
    EXPECT_THAT(Message([&] {
                  core::IgnorerResultat(S.Modifier(n, c.Orig, c.Genre, c.Categorie, u"Changé", u"x", true, options),
                                        u"it raises");
                }),
                HasSubstr("Valeur hors limites"))
        << c.Quoi;
    EXPECT_EQ(T.NombreArticles(), 1) << c.Quoi;
    EXPECT_EQ(T.Get(n).Libelle, u"Relance") << c.Quoi;
  }
  EXPECT_THAT(
      Message([&] { core::IgnorerResultat(S.ModifierGenreDestinataire(n, static_cast<GIM>(8)), u"it raises"); }),
      HasSubstr("Valeur hors limites"));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.ModifierCategorie(n, static_cast<CM>(250)), u"it raises"); }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(T.Get(n)._GenreDestinataire, static_cast<core::Integer>(GIM::GIM_Responsable));
  EXPECT_EQ(T.Get(n)._Categorie, static_cast<core::Integer>(CM::CM_Absence));
}

TEST_F(SmsTemplates, ModifyLeavesOnlyThisProductWhateverTheTemplateHeld) {
  const Cardinal n = C.Modele(u"Relance", ms::TypeProduitsMessage{P::Tzq_ZKT, P::Tzq_VELMARE});
  ASSERT_EQ(Octet(T.Get(n).ProduitsUtilisateurs), 4 | 8);
  ASSERT_FALSE(S.Modifier(n, Origine(OCS::OCSMST_Utilisateur), GIM::GIM_Eleve, CM::CM_Retard, u"Retard", u"Nouveau", true,
                          ms::TypeOptionsVisibiliteMessage{OVM::OVM_Eleves}));
  const ms::TypeSMSType t = T.Get(n);
  EXPECT_EQ(Octet(t.ProduitsUtilisateurs), 16);
  EXPECT_TRUE(t.ProduitsUtilisateurs == ms::TypeProduitsMessage{P::Tzq_Zq});
  EXPECT_EQ(t.Libelle, u"Retard");
  EXPECT_EQ(t.Texte, u"Nouveau");
  EXPECT_TRUE(t.ProposeParDefaut);
  EXPECT_EQ(t._GenreDestinataire, static_cast<core::Integer>(GIM::GIM_Eleve));
  EXPECT_EQ(t._OptionsVisibilite, 4u);
}

TEST_F(SmsTemplates, ABuiltInTemplateRefusesEveryCheckedChangeButTakesANewText) {
  const Cardinal n = Predefini();
  const ms::TypeOptionsVisibiliteMessage options{OVM::OVM_VS};
  const std::pair<const char*, std::function<TRef<core::IResultat>()>> refus[] = {
      {"ModifierLibelle", [&] { return S.ModifierLibelle(n, u"Autre"); }},
      {"ModifierProposeParDefaut", [&] { return S.ModifierProposeParDefaut(n, true); }},
      {"Modifier",
       [&] {
         return S.Modifier(n, Origine(OCS::OCSMST_Utilisateur), GIM::GIM_Eleve, CM::CM_Retard, u"A", u"B", true,
                           options);
       }},
      {"ModifierGenreDestinataire", [&] { return S.ModifierGenreDestinataire(n, GIM::GIM_Eleve); }},
      {"ModifierCategorie", [&] { return S.ModifierCategorie(n, CM::CM_Retard); }},
      {"Supprimer", [&] { return S.Supprimer(n); }},
  };
  for (const auto& [quoi, appel] : refus)
    EXPECT_EQ(Message([&a = appel] { core::IgnorerResultat(a(), u"it raises"); }), kParDefaut) << quoi;
  EXPECT_FALSE(C.Net.EnTransaction());
  const ms::TypeSMSType t = T.Get(n);
  EXPECT_EQ(t.Libelle, u"Absence du jour");
  EXPECT_FALSE(t.ProposeParDefaut);
  EXPECT_EQ(t._Categorie, static_cast<core::Integer>(CM::CM_Absence));
  EXPECT_FALSE(S.ModifierTexte(n, u"Votre enfant est absent ce jour"));
  EXPECT_EQ(T.Get(n).Texte, u"Votre enfant est absent ce jour");
}

TEST_F(SmsTemplates, TheArrayProposalRecordsTheBuiltInTemplateAsFailedAndSetsTheOthers) {
  const Cardinal a = C.Modele(u"A"), b = Predefini(), c = C.Modele(u"C");
  const TRef<core::IResultat> r = S.ModifierProposeParDefautTableau({a, b, c}, true, O::OOT_ContinuerSiErreur);
  EXPECT_THAT(Echecs(r), ElementsAre(b));
  EXPECT_TRUE(T.Get(a).ProposeParDefaut);
  EXPECT_FALSE(T.Get(b).ProposeParDefaut);
  EXPECT_TRUE(T.Get(c).ProposeParDefaut);
}

TEST_F(SmsTemplates, DeletingATemplateDetachesTheThreeMessagesSentWithItKeepingTheirLabel) {
  const Cardinal modele = C.Modele(u"Relance"), autre = C.Modele(u"Autre");
  const Cardinal envoyes[] = {C.Sms(1, 1, modele), C.Sms(2, 2, modele), C.Sms(3, 3, modele)};
  const Cardinal garde = C.Sms(4, 4, autre);
  ASSERT_FALSE(S.Supprimer(modele));
  EXPECT_FALSE(T.Existe(modele));
  for (const Cardinal e : envoyes) {
    const ms::TypeSMSEnvoye s = C.TableEnvoyes().Get(e);
    EXPECT_EQ(s.NumeroSMSType, 0u) << e;
    EXPECT_EQ(s.LibelleSMSType, u"Relance") << e;
  }
  EXPECT_EQ(C.TableEnvoyes().Get(garde).NumeroSMSType, autre);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(SmsTemplates, ADeletionWhoseCascadeFailsLeavesTheTemplateAndItsMessages) {
  const Cardinal modele = C.Modele(u"Relance");
  const Cardinal e = C.Sms(1, 1, modele);
  C.Liste.SetProxy(mc::IServiceSMSEnvoyeQdr::IID, TRef<objectdb::IProxyServiceInvocable>());
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S.Supprimer(modele), u"it raises"); }),
              HasSubstr("Service non recensé"));
  EXPECT_TRUE(T.Existe(modele));
  EXPECT_EQ(C.TableEnvoyes().Get(e).NumeroSMSType, modele);
  EXPECT_FALSE(C.Net.EnTransaction());
  // A template no message uses needs no other service.
  const Cardinal seul = C.Modele(u"Seul");
  EXPECT_FALSE(S.Supprimer(seul));
  EXPECT_FALSE(T.Existe(seul));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_sms_type_test
