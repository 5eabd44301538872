// The student-guardian links: the flags a new link gets from its rank, the
// checks before a write, and the two resets over the whole base with the
// guardians' service they hand the guardian flags to.
#include "services/product/ImplServiceVlq_RelationEleveResponsable.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/ImplServiceQdr_Responsable.h"

namespace services::product::essai::impl_service_vlq_relation_eleve_responsable_test {
namespace {

using ::testing::ElementsAre;
using model::queries::essai::Ligne;
namespace as = model::assessment;
namespace sh = model::shared;
using OOT = objectdb::TypeOptionOperationTableau;

class StudentGuardianLinks : public ::testing::Test, protected TCoteVlq {
 protected:
  StudentGuardianLinks() {
    Creer<shared::TServiceCoordonnees>();
    Creer<shared::TServiceResponsable>();
    S = &Creer<TServiceRelationEleveResponsable>();
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
  }

  Cardinal Gardien(const String& AAdresse, bool ACourrier = true) {
    const Cardinal c = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& x) {
      x.Adresse1 = AAdresse;
      x.CourrierPapierAutorise = ACourrier;
    });
    return Ligne(Base->XiResponsable(), [&](sh::TypeResponsable& r) {
      r.Nom = Numero(u"PARENT");
      r.NumeroCoordonnees = c;
      r.DestinataireInfosGenerales = false;
    });
  }
  Cardinal Eleve(bool AHistorique = false) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = Numero(u"ELEVE");
      e.Historique = AHistorique;
    });
  }
  // A link as an import would leave it: no flag set.
  Cardinal Lien(Cardinal AEleve, Cardinal AGardien, Cardinal ARang) {
    return Ligne(Base->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AGardien;
      r.ResponsableLegal = ARang;
    });
  }
  String Numero(String APrefixe) {
    for (const char c : std::to_string(++FNoms)) APrefixe += static_cast<char16_t>(c);
    return APrefixe;
  }
  const as::TypeRelationEleveResponsable& L(Cardinal n) { return *Base->XiRelationEleveResponsable()->Lire(n); }
  bool Recoit(Cardinal n) { return L(n).DestinataireBulletin && L(n).DestinataireInfosEleve; }

  TServiceRelationEleveResponsable* S = nullptr;
  int FNoms = 0;
};

TEST_F(StudentGuardianLinks, ANewLinksFlagsFollowItsRank) {
  const Cardinal e = Eleve();
  struct Cas {
    Cardinal Rang;
    bool Bulletin, Infos, Espace;
  };
  for (const Cas c : {Cas{1, true, true, true}, Cas{2, false, false, true}, Cas{0, false, false, false},
                      Cas{3, false, false, false}}) {
    Cardinal n = 0;
    ASSERT_FALSE(S->Creer(e, Gardien(u"x"), c.Rang, n));
    EXPECT_EQ(L(n).DestinataireBulletin, c.Bulletin) << c.Rang;
    EXPECT_EQ(L(n).DestinataireInfosEleve, c.Infos) << c.Rang;
    EXPECT_FALSE(L(n).DestinataireInfosProfesseur) << c.Rang;
    EXPECT_EQ(L(n).AccesEspaceParents, c.Espace) << c.Rang;
    EXPECT_EQ(L(n).ResponsableLegal, c.Rang);
  }
}

TEST_F(StudentGuardianLinks, AMissingRowIsRefusedBeforeAnyWrite) {
  const Cardinal e = Eleve(), g = Gardien(u"x");
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(S->Creer(0, g, 1, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Creer(e, 99, 1, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Base->XiRelationEleveResponsable()->NombreArticles(), 0);
  ASSERT_FALSE(S->Creer(e, g, 2, n));
  EXPECT_THROW(core::IgnorerResultat(S->ModifierLienParente(n, 99), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_FALSE(S->ModifierResponsableLegal(n, 1));
  EXPECT_EQ(L(n).ResponsableLegal, 1u);
  EXPECT_FALSE(L(n).DestinataireBulletin);  // the rank alone changes
  const auto r = S->SupprimerTableau({n, 99}, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(99u));
  EXPECT_EQ(Base->XiRelationEleveResponsable()->NombreArticles(), 0);
}

TEST_F(StudentGuardianLinks, TheSecondGuardianAtTheFirstsAddressLosesTheReportAndTheInformation) {
  const Cardinal memeAdresse = Eleve(), adressesDifferentes = Eleve(), sansPremier = Eleve(), historique = Eleve(true);
  const Cardinal p1 = Gardien(u"1 rue"), p2 = Gardien(u"1 rue"), q1 = Gardien(u"1 rue", false), q2 = Gardien(u"9 rue");
  const Cardinal seul = Gardien(u"5 rue"), ancien = Gardien(u"7 rue"), personne = Gardien(u"8 rue");
  const Cardinal a1 = Lien(memeAdresse, p1, 1), a2 = Lien(memeAdresse, p2, 2);
  const Cardinal b1 = Lien(adressesDifferentes, q1, 1), b2 = Lien(adressesDifferentes, q2, 2);
  const Cardinal c2 = Lien(sansPremier, seul, 2);
  const Cardinal h = Lien(historique, ancien, 1);
  ASSERT_FALSE(S->ModifierDestinataireBulletin(a2, true));
  ASSERT_FALSE(S->ModifierDestinataireInfosEleve(a2, true));
  ASSERT_FALSE(S->ModifierDestinataireBulletin(h, true));
  ASSERT_FALSE(S->ModifierAccesEspaceParents(h, true));
  ASSERT_FALSE(S->ReinitialiserDestinatairesBulletinEtInfosEleve());
  EXPECT_TRUE(Recoit(a1));
  EXPECT_FALSE(L(a2).DestinataireBulletin);
  EXPECT_FALSE(L(a2).DestinataireInfosEleve);
  EXPECT_TRUE(Recoit(b1));
  EXPECT_TRUE(Recoit(b2));
  EXPECT_TRUE(Recoit(c2));
  EXPECT_TRUE(L(h).DestinataireBulletin);  // left alone
  EXPECT_FALSE(L(h).DestinataireInfosEleve);
  // The guardians: general information for those with an entitled link,
  // paper mail for the entitled who refused it.
  const auto infos = [&](Cardinal g) { return Base->XiResponsable()->Get(g).DestinataireInfosGenerales; };
  for (const Cardinal g : {p1, q1, q2, seul}) EXPECT_TRUE(infos(g)) << g;
  for (const Cardinal g : {p2, ancien, personne}) EXPECT_FALSE(infos(g)) << g;
  EXPECT_TRUE(Base->RequetesPersonne()->ResponsableAccepteCourrier(q1));

  ASSERT_FALSE(S->ReinitialiserAccesEspaceParents());
  for (const Cardinal n : {a1, b1, b2, c2}) EXPECT_TRUE(L(n).AccesEspaceParents) << n;
  for (const Cardinal n : {a2, h}) EXPECT_FALSE(L(n).AccesEspaceParents) << n;
}

TEST_F(StudentGuardianLinks, ModelsAndSettersKeepTheStoredIdent) {
  const Cardinal e = Eleve(), g = Gardien(u"x");
  const Cardinal kin = Ligne(Base->XiLienParente(), [](sh::TypeLienParente& k) { k.LibelleLong = u"Mère"; });
  Cardinal n = 0;
  ASSERT_FALSE(S->Creer(e, g, 1, n));
  const Cardinal ident = L(n).Ident;
  as::TypeRelationEleveResponsable m = L(n);
  m.Ident = 12345;
  m.NumeroEREGEP = 77;
  ASSERT_FALSE(S->ModifierSurModele(n, shared::ContratDe<model::contracts::TypeRelationEleveResponsable>(m)));
  EXPECT_EQ(L(n).Ident, ident);
  EXPECT_EQ(L(n).NumeroEREGEP, 77u);
  ASSERT_FALSE(S->ModifierLienParenteTableau({n}, kin, OOT::OOT_ContinuerSiErreur));
  EXPECT_EQ(L(n).NumeroLienParente, kin);
  ASSERT_FALSE(S->ModifierDestinataireInfosProfesseurTableau({n}, true, OOT::OOT_ContinuerSiErreur));
  EXPECT_TRUE(L(n).DestinataireInfosProfesseur);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_eleve_responsable_test
