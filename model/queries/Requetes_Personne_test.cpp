#include "model/queries/Requetes_Personne.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiContacts_test.h"

namespace model::queries::requetes_personne_test {
namespace {

using essai::TContacts;
using model::shared::essai::Creer;
namespace s = model::shared;

class PersonQueries : public ::testing::Test, protected TContacts {
 protected:
  Cardinal Adresse(const String& A1, const String& A2, const String& ACodePostal, Cardinal AVille) {
    return Contact([&](s::TypeCoordonnees& c) {
      c.Adresse1 = A1;
      c.Adresse2 = A2;
      c.CodePostal = ACodePostal;
      c.NumeroVille = AVille;
    });
  }
  // Two new guardians, named apart from earlier pairs.
  bool Differentes(Cardinal AContact1, Cardinal AContact2) {
    const String x(1, static_cast<char16_t>(u'a' + FPaires++));
    const Cardinal r1 = Responsable(u"UN", x, AContact1), r2 = Responsable(u"DEUX", x, AContact2);
    EXPECT_NE(r1, 0u);
    EXPECT_NE(r2, 0u);
    return RequetesPersonne.LesResponsablesOntDesAdressesDifferentes(r1, r2);
  }
  int FPaires = 0;
  TRequetesPersonne& Q = RequetesPersonne;
};

TEST_F(PersonQueries, DifferentAddressesOnlyFromWhatGuardianTwoStates) {
  const Cardinal lyon = Ville(u"Lyon"), nice = Ville(u"Nice");
  const Cardinal complete = Adresse(u"1 rue Haute", u"Bât. A", u"69001", lyon);
  struct Cas {
    const char* Quoi;
    Cardinal Un, Deux;
    bool Differentes;
  };
  for (const Cas& c : {
           Cas{"no postal code for 2", complete, Adresse(u"1 rue Haute", u"Bât. A", u"", lyon), false},
           Cas{"case, accents and blanks", complete, Adresse(u" 1 RUE HAUTE ", u"bat. a", u"69001 ", lyon), false},
           Cas{"empty first line, other second", complete, Adresse(u"", u"Bât. B", u"", 0), true},
           Cas{"other first line", complete, Adresse(u"2 rue Haute", u"", u"", 0), true},
           Cas{"other postal code", complete, Adresse(u"", u"", u"69002", 0), true},
           Cas{"other town", complete, Adresse(u"", u"", u"", nice), true},
           Cas{"1 without town, 2 with", Adresse(u"1 rue Haute", u"", u"", 0), Adresse(u"1 rue Haute", u"", u"", lyon),
               true},
           Cas{"2 without town", Adresse(u"1 rue Haute", u"", u"", lyon), Adresse(u"1 rue Haute", u"", u"", 0), false},
           Cas{"2 without contact row", complete, 0, false},
           Cas{"1 without contact row", 0, complete, true},
       })
    EXPECT_EQ(Differentes(c.Un, c.Deux), c.Differentes) << c.Quoi;
}

TEST_F(PersonQueries, LooseNameLookupIgnoresBlanksHyphensCaseAndAccents) {
  const Cardinal legoff = Responsable(u"Legoff", u"ANNE");
  Responsable(u"LE GOFFE", u"Anne");
  const Cardinal tiret = Responsable(u"Le-Goff", u"ANNE");
  const Cardinal exact = Responsable(u"LE GOFF", u"anne");
  Responsable(u"Le Goff", u"Annie");
  EXPECT_EQ(Q.NumerosResponsableDeNomEtPrenomAllege(u"LE GOFF", u"Anne"), (TCardinalDynArray{legoff, tiret, exact}));
  // The exact lookup finds what the index finds: case ignored, nothing else.
  EXPECT_EQ(Q.NumerosResponsableDeNomEtPrenom(u"LE GOFF", u"Anne"), (TCardinalDynArray{exact}));
  EXPECT_EQ(Q.NumerosResponsableDeNomEtPrenom(u"LE GOFF ", u"Anne"), TCardinalDynArray{});

  const Cardinal prof = Professeur(u"Hélène-Marie", u"Zoé");
  EXPECT_EQ(Q.NumerosProfesseurDeNomEtPrenomAllege(u"HELENE MARIE", u"zoe"), (TCardinalDynArray{prof}));
  const Cardinal perso = Personnel(u"Da Silva", u"José");
  EXPECT_EQ(Q.NumerosPersonnelsDeNomEtPrenomAllege(u"dasilva", u"JOSE"), (TCardinalDynArray{perso}));
  const Cardinal ipr = Inspecteur(u"N'Diaye", u"Aïssa");
  EXPECT_EQ(Q.NumerosInspecteursDeNomEtPrenomAllege(u"n'diaye", u"AISSA"), (TCardinalDynArray{ipr}));
  EXPECT_EQ(Q.NumerosInspecteursDeNomEtPrenomAllege(u"ndiaye", u"AISSA"), TCardinalDynArray{});
}

TEST_F(PersonQueries, ExactLookupsTrimAndTeachersCutToTheirFields) {
  const String nom35 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI";
  const Cardinal prof = Professeur(nom35.substr(0, 30), u"Jean");
  EXPECT_EQ(Q.NumerosProfesseurDeNomEtPrenom(nom35, u"Jean"), (TCardinalDynArray{prof}));
  EXPECT_EQ(Q.NumerosProfesseurDeNomEtPrenom(u"  " + nom35.substr(0, 29) + u"Y", u"jean"), TCardinalDynArray{});
  EXPECT_EQ(Q.NumerosProfesseurDeNomEtPrenom(u" " + nom35.substr(0, 30) + u" ", u" JEAN"), (TCardinalDynArray{prof}));
  const Cardinal long16 = Professeur(u"Martin", u"Marie-Christiane");
  EXPECT_EQ(Q.NumerosProfesseurDeNomEtPrenom(u"Martin", u"Marie-Christiane-Louise"), (TCardinalDynArray{long16}));

  const Cardinal perso = Personnel(u"Durand", u"Paul");
  EXPECT_EQ(Q.NumerosPersonnelsDeNomEtPrenom(u" DURAND ", u"paul "), (TCardinalDynArray{perso}));
  EXPECT_EQ(Q.NumerosPersonnelsDeNomEtPrenom(u"Durând", u"Paul"), TCardinalDynArray{});
  const Cardinal i1 = Inspecteur(u"Roux", u"Léa"), i2 = Inspecteur(u"ROUX", u"léa");
  EXPECT_EQ(Q.NumerosInspecteursDeNomEtPrenom(u"roux ", u"LÉA"), (TCardinalDynArray{i1, i2}));
}

TEST_F(PersonQueries, PlaceLookupsKeepArticleOrderAndZeroMeansNone) {
  const Cardinal lyon = Ville(u"Lyon");
  const Cardinal france = UnPays(u"France");
  const Cardinal enFrance = Contact([&](s::TypeCoordonnees& c) {
    c.NumeroVille = lyon;
    c.NumeroPays = france;
  });
  const Cardinal sansPays = ContactEnVille(lyon);
  const Cardinal r1 = Responsable(u"A", u"a", enFrance);
  const Cardinal r2 = Responsable(u"B", u"b");
  const Cardinal r3 = Responsable(u"C", u"c", sansPays);
  EXPECT_EQ(Q.NumerosResponsableDePaysNumero(0), (TCardinalDynArray{r2, r3}));
  EXPECT_EQ(Q.NumerosResponsableDePaysNumero(france), (TCardinalDynArray{r1}));
  EXPECT_EQ(Q.NumerosResponsableDeVilleNumero(lyon), (TCardinalDynArray{r1, r3}));
  EXPECT_EQ(Q.NumerosResponsableDeVilleNumero(0), (TCardinalDynArray{r2}));

  const Cardinal p1 = Professeur(u"P1", u"", enFrance);
  Professeur(u"P2", u"");
  const Cardinal p3 = Professeur(u"P3", u"", sansPays);
  EXPECT_EQ(Q.NumerosProfesseurDeVilleNumero(lyon), (TCardinalDynArray{p1, p3}));
  EXPECT_EQ(Q.NombreProfesseursReferencantsVilleNumero(lyon), 2u);
  EXPECT_EQ(Q.NumerosProfesseurDePaysNumero(france), (TCardinalDynArray{p1}));

  Personnel(u"S1", u"");
  const Cardinal s2 = Personnel(u"S2", u"", sansPays);
  EXPECT_EQ(Q.NumerosPersonnelsDeVilleNumero(lyon), (TCardinalDynArray{s2}));
  EXPECT_EQ(Q.NombrePersonnelsDeVilleNumero(lyon), 1u);
  const Cardinal i1 = Inspecteur(u"I1", u"", enFrance), i2 = Inspecteur(u"I2", u"", sansPays);
  EXPECT_EQ(Q.NumerosInspecteursDeVilleNumero(lyon), (TCardinalDynArray{i1, i2}));
  EXPECT_EQ(Q.NombreInspecteursDeVilleNumero(lyon), 2u);
  EXPECT_EQ(Q.NombreInspecteursDeVilleNumero(Ville(u"Pau")), 0u);
}

TEST_F(PersonQueries, PreferencesFollowTheContactRowAndTheGeneralInformationFlag) {
  // No contact row, or no person: a new row's paper mail only.
  const Cardinal sans = Responsable(u"A", u"a");
  for (Cardinal n : {sans, Cardinal{0}, Cardinal{500}}) {
    EXPECT_TRUE(Q.ResponsableAccepteCourrier(n)) << n;
    EXPECT_FALSE(Q.ResponsableAccepteSMS(n));
    EXPECT_FALSE(Q.ResponsableAccepteEMail(n));
    EXPECT_FALSE(Q.LeResponsableAUnTelephonePortableDefini(n));
    EXPECT_EQ(Q.InfosTelephoneResponsable(n).IndicatifTelPortable, s::TXiCoordonnees::IndicatifTelephoniqueParDefaut());
    EXPECT_TRUE(Q.ProfesseurAccepteCourrier(n));
    EXPECT_TRUE(Q.PersonnelAccepteCourrierPapier(n));
    EXPECT_TRUE(Q.InspecteurAccepteCourrierPapier(n));
    EXPECT_FALSE(Q.ProfesseurAccepteSMS(n) || Q.PersonnelAccepteSMS(n) || Q.InspecteurAccepteSMS(n));
    EXPECT_FALSE(Q.ProfesseurAccepteEMail(n) || Q.InspecteurAccepteEmail(n));
  }
  EXPECT_FALSE(Q.ResponsableAccepteInfosGenerales(0));

  const Cardinal tout = Contact([](s::TypeCoordonnees& c) {
    c.SMSAutorise = true;
    c.EMailAutorise = true;
    c.TelephonePortable = {u"+33", u"0611"};
  });
  const Cardinal r = Responsable(u"B", u"b", tout);
  s::TypeResponsable lr = Responsables->Get(r);
  EXPECT_TRUE(lr.DestinataireInfosGenerales);  // a new guardian's default
  EXPECT_TRUE(Q.ResponsableAccepteSMS(r));
  EXPECT_TRUE(Q.ResponsableAccepteEMailEtablissement(r));
  EXPECT_TRUE(Q.ResponsableAccepteCourrierEtablissement(r));
  EXPECT_TRUE(Q.LeResponsableAUnTelephonePortableDefini(r));
  lr.DestinataireInfosGenerales = false;
  Responsables->ModifierCS(r, lr);
  EXPECT_TRUE(Q.ResponsableAccepteEMail(r));
  EXPECT_FALSE(Q.ResponsableAccepteEMailEtablissement(r));
  EXPECT_FALSE(Q.ResponsableAccepteCourrierEtablissement(r));

  s::TypeProfesseur p;
  p.Nom = u"P";
  p.NumeroCoordonnees = tout;
  p.DestinataireInfosGenerales = true;
  const Cardinal prof = Creer(*Professeurs, p);
  EXPECT_TRUE(Q.ProfesseurAccepteEMailEtablissement(prof));
  EXPECT_FALSE(Q.ProfesseurAccepteEMailParents(prof));
  EXPECT_EQ(Q.TelephonePortableProfesseur(prof), (TypeTelephonePortable{u"+33", u"0611"}));
}

TEST_F(PersonQueries, GuardianIdentificationByNamesCivilityAndFirstLine) {
  s::TypeCivilite m;
  m.Nom = u"M.";
  const Cardinal civ = Creer(*Civilites, m);
  m.Nom = u"Mme";
  const Cardinal autre = Creer(*Civilites, m);
  const Cardinal c = Adresse(u"1 rue de l'Église", u"", u"", 0);
  const Cardinal r = Responsable(u"DURAND", u"Hélène", c, s::kIdentSconetAucun, civ);
  Responsable(u"DURAND", u"Hélène", Adresse(u"9 place Neuve", u"", u"", 0), s::kIdentSconetAucun, civ);

  EXPECT_EQ(Q.NumeroResponsableDeNomEtPrenomsAdresse(u"Durand", u"hélène", u"1 rue de l'Église", civ), r);
  // The line is compared exactly; the civility must be the row's.
  EXPECT_EQ(Q.NumeroResponsableDeNomEtPrenomsAdresse(u"DURAND", u"Hélène", u"1 RUE DE L'ÉGLISE", civ), 0u);
  EXPECT_EQ(Q.NumeroResponsableDeNomEtPrenomsAdresse(u"DURAND", u"Hélène", u"1 rue de l'Église", autre), 0u);
  EXPECT_EQ(Q.TrouverNumeroResponsableDeClePrimaire(u"DURAND", u"Hélène", u"1 rue de l'Église", civ, false), r);
  EXPECT_EQ(Q.TrouverNumeroResponsableDeClePrimaire(u"DURAND", u"Helene", u"1 rue de l'Église", civ, false), 0u);

  // Accent-blind: names and line match ignoring case, accents and outer blanks.
  EXPECT_EQ(Q.TrouverNumeroResponsableDeClePrimaire(u"Durand", u"Helene", u" 1 RUE DE L'EGLISE", civ, true), r);
  EXPECT_EQ(Q.TrouverNumeroResponsableDeClePrimaire(u"DURAND", u"Hélène", u"1 rue de l'Eglise", autre, true), 0u);
  EXPECT_EQ(Q.TrouverNumeroResponsableDeClePrimaire(u"DURAND", u"Hélène", u"2 rue de l'Eglise", civ, true), 0u);
}

}  // namespace
}  // namespace model::queries::requetes_personne_test
