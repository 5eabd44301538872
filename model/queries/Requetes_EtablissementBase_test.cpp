#include "model/queries/Requetes_EtablissementBase.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiContacts_test.h"

namespace model::queries::requetes_etablissement_base_test {
namespace {

using essai::TContacts;
using model::shared::essai::Creer;
namespace s = model::shared;
using R = s::TypeRangEtablissement;
using S = s::TypeStatutEtablissement;

class BaseEstablishments : public ::testing::Test, protected TContacts {
 protected:
  Cardinal Etab(const String& ANom, const String& ARNE, const String& AAcademie = u"", S AStatut = S::SE_Public,
                const String& AEmail = u"") {
    s::TypeEtablissement e;
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    e.Academie = AAcademie;
    e.Statut = AStatut;
    e.NumeroCoordonnees = Contact([&](s::TypeCoordonnees& c) { c.EMail = AEmail; });
    return Creer(*Etablissements, e);
  }
  TRequetesEtablissementBase& Q = RequetesEtablissementBase;
};

TEST_F(BaseEstablishments, WithoutRowsEverythingIsEmpty) {
  EXPECT_EQ(Q.NomPrincipal(), u"");
  EXPECT_EQ(Q.RNEPrincipal(), u"");
  EXPECT_EQ(Q.AcademiePrincipal(), u"");
  EXPECT_EQ(Q.EmailPrincipal(), u"");
  EXPECT_TRUE(Q.LEtablissementPrincipalAUnNumeroRNEVide());
  EXPECT_EQ(Q.StatutEtablissementPrincipal(), S::SE_Public);
  EXPECT_FALSE(Q.IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  EXPECT_FALSE(Q.IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  EXPECT_EQ(Q.NombreEtablissementBaseAvecRNE(), 0u);
  EXPECT_EQ(Q.NumeroDeNumeroRNE(u""), 0u);
  EXPECT_EQ(Q.GetCoordonnees(1), TypeCoordonneesEtablissement{});
  s::TypeEtablissement e;
  Cardinal n = 9;
  EXPECT_FALSE(Q.TryGetEtablissement(1, n, e));
  EXPECT_EQ(n, 0u);
}

TEST_F(BaseEstablishments, PrincipalRowGivesNameCodeAcademyEmailAndStatus) {
  const Cardinal principal = Etab(u"Lycée Victor Hugo", u"0750001A", u"Paris", S::SE_Prive, u"ce.0750001a@ac.fr");
  const Cardinal secondaire = Etab(u"Annexe", u"0750002B");
  const Cardinal bp = EtablissementBase(R::Et_Principal, principal);
  const Cardinal bs = EtablissementBase(R::Et_Secondaire, secondaire);

  EXPECT_EQ(Q.NomPrincipal(), u"Lycée Victor Hugo");
  EXPECT_EQ(Q.RNEPrincipal(), u"0750001A");
  EXPECT_EQ(Q.NumeroRNEDeRang(R::Et_Secondaire), u"0750002B");
  EXPECT_EQ(Q.NumeroRNEDeRang(R::Et_Transitoire), u"");
  EXPECT_EQ(Q.AcademiePrincipal(), u"Paris");
  EXPECT_EQ(Q.EmailPrincipal(), u"ce.0750001a@ac.fr");
  EXPECT_EQ(Q.StatutEtablissementPrincipal(), S::SE_Prive);
  EXPECT_EQ(Q.StatutEtablissementBase(bs), S::SE_Public);
  EXPECT_FALSE(Q.LEtablissementPrincipalAUnNumeroRNEVide());
  EXPECT_EQ(Q.NumeroEtablissement(bs), secondaire);
  EXPECT_EQ(Q.NumeroRNE(bp), u"0750001A");
  EXPECT_EQ(Q.InfosWeb(bp).Email, u"ce.0750001a@ac.fr");
  EXPECT_EQ(Q.GetCoordonnees(bp).EMail, u"ce.0750001a@ac.fr");

  s::TypeEtablissement e;
  Cardinal n = 0;
  ASSERT_TRUE(Q.TryGetEtablissement(bs, n, e));
  EXPECT_EQ(n, secondaire);
  EXPECT_EQ(e.Nom, u"Annexe");
  ASSERT_TRUE(Q.TryGetEtablissement(bp, e));
  EXPECT_EQ(e.Nom, u"Lycée Victor Hugo");
}

TEST_F(BaseEstablishments, ABaseRowWithoutItsEstablishmentAnswersAsMissing) {
  // A row as a damaged or partly received base may hold it: the
  // establishment it names is not there.
  s::TypeEtablissementBase ligne;
  EtablissementsBase->InitialiserArticle(ligne);
  ligne.NumeroEtablissement = 999;
  const Cardinal b = EtablissementsBase->CreerArticle(ligne);
  ASSERT_NE(b, 0u);
  s::TypeEtablissement e;
  EXPECT_FALSE(Q.TryGetEtablissement(b, e));
  EXPECT_EQ(Q.NumeroEtablissement(b), 0u);
  EXPECT_EQ(Q.NomPrincipal(), u"");
  EXPECT_EQ(Q.StatutEtablissementBase(b), S::SE_Public);
  EXPECT_TRUE(Q.LEtablissementPrincipalAUnNumeroRNEVide());
  EXPECT_EQ(Q.NombreEtablissementBaseAvecRNE(), 0u);
  // The base row exists: the contact record is a new contact row's.
  EXPECT_EQ(Q.GetCoordonnees(b), RequetesEtablissement.InitialiserCoordonnees());
}

TEST_F(BaseEstablishments, CodeLookupIgnoresCaseAndCountSkipsEmptyCodes) {
  const Cardinal b1 = EtablissementBase(R::Et_Principal, Etab(u"A", u""));
  const Cardinal b2 = EtablissementBase(R::Et_Secondaire, Etab(u"B", u"0690026d"));
  EtablissementBase(R::Et_Transitoire, Etab(u"C", u"0690026D"));
  EXPECT_EQ(Q.NumeroDeNumeroRNE(u"0690026D"), b2);
  EXPECT_EQ(Q.NumeroDeNumeroRNE(u"0690099X"), 0u);
  EXPECT_EQ(Q.NumeroDeNumeroRNE(u""), b1);
  EXPECT_EQ(Q.NombreEtablissementBaseAvecRNE(), 2u);
  EXPECT_TRUE(Q.LEtablissementPrincipalAUnNumeroRNEVide());
}

TEST_F(BaseEstablishments, NationalImportTests) {
  const core::TDateTime date = 45000;
  const Cardinal b1 = EtablissementBase(R::Et_Principal, Etab(u"A", u"1"), date);
  EXPECT_TRUE(Q.IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  EXPECT_TRUE(Q.IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  // Two rows, both dated: not the only one.
  EtablissementBase(R::Et_Secondaire, Etab(u"B", u"2"), date);
  EXPECT_FALSE(Q.IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  EXPECT_TRUE(Q.IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  // The secondary row left alone is the principal one.
  EtablissementsBase->DetruireCS(b1);
  EXPECT_TRUE(Q.IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  // Undated.
  s::TypeEtablissementBase seul = EtablissementsBase->Get(EtablissementsBase->NumeroPrincipal());
  seul.DateFichiersSconet = 0;
  EtablissementsBase->ModifierCS(EtablissementsBase->NumeroPrincipal(), seul);
  EXPECT_FALSE(Q.IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  EXPECT_FALSE(Q.IlExisteUnEtablissementIssuDeGEPouSTSWEB());
}

}  // namespace
}  // namespace model::queries::requetes_etablissement_base_test
