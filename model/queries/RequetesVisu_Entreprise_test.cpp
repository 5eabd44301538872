// Internship display strings: a company and its contact, the company
// functions, and a tutor as a message recipient.
#include "model/queries/RequetesVisu_Entreprise.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "model/queries/RequetesVisu_Stage.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_Pays.h"

namespace model::queries::entreprise_test {
namespace {

namespace sh = model::shared;
namespace sl = model::schoollife;
using essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;
using M = TypeModeNomEtPrenom;

class InternshipTexts : public essai::TBaseVisu {
 protected:
  void SetUp() override {
    madame = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u" Mme "; });
    vide = Ligne(Base->XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u""; });
    gerant = Ligne(Base->XiFonctionEntreprise(), [](sh::TypeFonctionEntreprise& f) { f.Nom = u"G\u00E9rant"; });
    const Cardinal belgique = Ligne(Base->XiPays(), [](sh::TypePays& p) { p.Nom = u"Belgique"; });
    const Cardinal batiment =
        Ligne(Base->XiDomaineProfessionnel(), [](sh::TypeDomaineProfessionnel& d) { d.Libelle = u"B\u00E2timent"; });
    entreprise = Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) {
      e.RaisonSociale = u"ACME";
      e.Adresse1 = u"1 rue X";
      e.Adresse4 = u"BP 3";
      e.CodePostal = u"75001";
      e.NumeroPays = belgique;
      e.NumeroDomaineProfessionnel = batiment;
      e.TelephoneFixe = u"0612345678";
      e.NumeroFax = u"  0112 ";
      e.TelephoneFixeResponsable = u"0033612345678";
      e.NumeroCiviliteResponsable = madame;
      e.NomResponsable = u"Martin";
      e.PrenomResponsable = u"\u00E9milie";
      e.NumeroFonctionResponsable = gerant;
      e.EmailResponsable = u" dir@acme.fr ";
    });
    maitre = Ligne(Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) {
      m.Nom = u"";
      m.Prenoms = u"jean";
      m.NumeroCivilite = vide;
      m.NumeroEntreprise = entreprise;
      m.NumeroFonctionEntreprise = gerant;
      m.EMail = u"  jean@acme.fr\t ";
      m.TelephonePortable.Numero = u"0698765432";
    });
  }
  TRequetesVisuEntreprise& E() { return *Base->RequetesVisuEntreprise(); }
  TRequetesVisuMaitreDeStage& T() { return *Base->RequetesVisuMaitreDeStage(); }
  Cardinal madame = 0, vide = 0, gerant = 0, entreprise = 0, maitre = 0;
};

TEST_F(InternshipTexts, CompanyAddressAndFields) {
  // One line per address line, joined by CR LF, empty lines kept.
  EXPECT_EQ(E().StrAdresse(entreprise, true), u"1 rue X\r\n\r\n\r\nBP 3");
  EXPECT_EQ(E().StrAdresse(entreprise, false), u"1 rue X   BP 3");
  EXPECT_EQ(E().StrRaisonSociale(entreprise), u"ACME");
  EXPECT_EQ(E().StrCodePostal(entreprise), u"75001");
  EXPECT_EQ(E().StrPays(entreprise), u"Belgique");
  EXPECT_EQ(E().StrActivite(entreprise), u"B\u00E2timent");
  EXPECT_EQ(E().StrEmailResponsable(entreprise), u" dir@acme.fr ");
  EXPECT_EQ(E().StrCiviliteResp(entreprise), u"Mme");
  for (Cardinal absent : {Cardinal{0}, entreprise + 1}) {
    EXPECT_EQ(E().StrAdresse(absent, true), u"");
    EXPECT_EQ(E().StrRaisonSociale(absent), u"");
    EXPECT_EQ(E().StrPays(absent), u"");
    EXPECT_EQ(E().StrActivite(absent), u"");
    EXPECT_EQ(E().StrTelFixe(absent, true), u"");
    EXPECT_EQ(E().StrNomEtPrenomResponsable(absent, M::MNP_Nom), u"");
    EXPECT_EQ(E().RaisonSocialeEtResponsable(absent), u"");
  }
}

TEST_F(InternshipTexts, TelephoneNumbers) {
  EXPECT_EQ(E().StrTelFixe(entreprise, true), u"06 12 34 56 78");
  EXPECT_EQ(E().StrTelFixe(entreprise, false), u"0612345678");
  EXPECT_EQ(E().StrFax(entreprise, true), u"01 12   ");  // shorter: empty pairs
  EXPECT_EQ(E().StrFax(entreprise, false), u"  0112 ");
  EXPECT_EQ(E().StrTelFixeResp(entreprise, true), u"0033612345678");  // longer than ten: trimmed, unchanged
  EXPECT_EQ(E().StrFaxResp(entreprise, true), u"");                   // empty stays empty
  const sl::TypeEntreprise& e = *Base->XiEntreprise()->Lire(entreprise);
  EXPECT_EQ(E().StrTelFixe(e, true), u"06 12 34 56 78");
  EXPECT_EQ(T().StrTelPortable(maitre, true), u"06 98 76 54 32");
  EXPECT_EQ(T().StrTelFixe(maitre, true), u"");
  EXPECT_EQ(T().StrTelPortable(maitre + 1, true), u"");
}

TEST_F(InternshipTexts, ContactNamesAndTheCompanyWithItsContact) {
  EXPECT_EQ(E().StrNomEtPrenomResponsable(entreprise, M::MNP_Civ_Nom), u"Mme Martin");
  EXPECT_EQ(E().StrNomEtPrenomResponsable(entreprise, M::MNP_Nom_IPrenom), u"Martin \u00C9.");
  EXPECT_EQ(E().StrNomResp(entreprise), u"Martin");
  EXPECT_EQ(E().StrPrenomResp(entreprise), u"\u00E9milie");
  EXPECT_EQ(E().RaisonSocialeEtResponsable(entreprise), u"ACME, Mme Martin");
  for (M m : {M::MNP_2eme_Prenom, M::MNP_3eme_Prenom})
    EXPECT_EQ(E().StrNomEtPrenomResponsable(entreprise, m), u"");

  sl::TypeEntreprise sansCivilite = *Base->XiEntreprise()->Lire(entreprise);
  sansCivilite.NumeroCiviliteResponsable = vide;
  EXPECT_EQ(E().StrNomEtPrenomResponsable(sansCivilite, M::MNP_Civ_Nom), u"Martin");
  sl::TypeEntreprise sansNom = *Base->XiEntreprise()->Lire(entreprise);
  sansNom.NomResponsable = u"";
  sansNom.NumeroCiviliteResponsable = vide;
  EXPECT_EQ(E().StrNomEtPrenomResponsable(sansNom, M::MNP_Civ_Nom), u"");
  const Cardinal seule = Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) {
    e.RaisonSociale = u"SOLO";
    e.NumeroCiviliteResponsable = madame;
    e.PrenomResponsable = u"Jean";
  });
  // A contact with only a civility and a first name does not count.
  EXPECT_EQ(E().RaisonSocialeEtResponsable(seule), u"SOLO");
}

TEST_F(InternshipTexts, TutorNamesThroughTheRecipientInterface) {
  core::TRef<IRequetesVisuIndividuMessage> destinataire = core::Interroger<IRequetesVisuIndividuMessage>(&T());
  ASSERT_TRUE(destinataire);
  EXPECT_EQ(destinataire->StrCivilite(maitre), u"");
  // No civility, no surname: no stray blank, the initial alone.
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre, M::MNP_Civ_Nom), u"");
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre, M::MNP_IPrenom_Nom), u"J.");
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre, M::MNP_INom_IPrenom), u"J.");
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre, M::MNP_Civ_Prenom_Nom), u"jean");
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre, M::MNP_2eme_Prenom), u"");
  EXPECT_EQ(destinataire->StrNomEtPrenom(maitre + 1, M::MNP_Prenom), u"");
  EXPECT_EQ(T().StrEmail(maitre), u"jean@acme.fr");
  EXPECT_EQ(T().StrEmail(maitre + 1), u"");
}

TEST_F(InternshipTexts, CompanyFunctions) {
  const TRequetesVisuStage& s = *Base->RequetesVisuStage();
  EXPECT_EQ(s.StrFonctionEntreprise(gerant), u"G\u00E9rant");
  EXPECT_EQ(s.StrFonctionResponsableEntreprise(entreprise), u"G\u00E9rant");
  EXPECT_EQ(s.StrFonctionEntrepriseMaitreDeStage(maitre), u"G\u00E9rant");
  EXPECT_EQ(s.StrFonctionEntreprise(gerant + 1), u"");
  EXPECT_EQ(s.StrFonctionResponsableEntreprise(entreprise + 1), u"");
  EXPECT_EQ(s.StrFonctionEntrepriseMaitreDeStage(0), u"");
}

}  // namespace
}  // namespace model::queries::entreprise_test
