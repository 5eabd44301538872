#include "formats/product/VlqCarteIdentite.h"

#include <gtest/gtest.h>

#include <string>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace formats::product::vlq_carte_identite_test {

using core::Cardinal;
using core::String;

constexpr size_t kNbProf = 4, kNbMatiere = 8, kNbNotes = 2, kNbSuivi = 13;

std::string Utf8(const String& ATexte) { return platform::Utf16VersUtf8(ATexte); }

void AjouterProfesseurs(model::queries::TBaseXiVlq& B, int ANombre) {
  for (int i = 0; i < ANombre; ++i)
    objectdb::CreerLigneNeuve(*B.XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = u"Prof" + platform::Utf8VersUtf16(std::to_string(i));
    });
}

void AjouterEleve(model::queries::TBaseXiVlq& B, const String& ANom, bool AHistorique) {
  objectdb::CreerLigneNeuve(*B.XiEleve(), [&](model::assessment::TypeEleve& e) {
    e.Nom = ANom;
    e.Historique = AHistorique;
  });
}

// A card whose values are 1, 2, ... 16 by position.
struct TCarteNumerotee : TVlqCarteIdentite {
  TCarteNumerotee() {
    for (size_t i = 0; i < kNombreComptes; ++i) SetCompte(i, static_cast<Cardinal>(i + 1));
    SetDateConstruction(42.5);
  }
};

String Carte(const std::string& ACorps, const std::string& ARacine = "CARTEIDENTITE") {
  return platform::Utf8VersUtf16("<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + ARacine + ">" + ACorps + "</" +
                                 ARacine + ">");
}

TEST(BaseIdentityCard, CountsTheBaseWithoutBuiltInRowsAndWritesTheFormattersText) {
  auto base = model::queries::TBaseXiVlq::Creer(0);
  AjouterProfesseurs(*base, 120);
  AjouterEleve(*base, u"Ancien", true);
  AjouterEleve(*base, u"Actuel1", false);
  AjouterEleve(*base, u"Actuel2", false);
  objectdb::CreerLigneNeuve(*base->XiInformationBase(), [&](model::assessment::TypeInformationBase& i) {
    i.Date = platform::EncoderDate(2011, 7, 4) + platform::EncoderHeure(9, 30, 0);
  });
  ASSERT_EQ(base->XiMatiere()->NombreArticles(), 0u);
  ASSERT_EQ(base->XiClasse()->NombreArticles(), 0u);

  TVlqCarteIdentiteBase carte;
  const std::string texte = Utf8(carte.EcrireXML(*base));
  EXPECT_EQ(carte.NbProfesseurs(), 119u);
  EXPECT_EQ(carte.NbEleves(), 3u);
  EXPECT_EQ(carte.NbAnciensEleves(), 1u);
  // Empty tables counted "minus one" give 0.
  EXPECT_EQ(carte.NbMatieres(), 0u);
  EXPECT_EQ(carte.NbClasses(), 0u);
  EXPECT_EQ(carte.NbGroupes(), 0u);
  EXPECT_EQ(texte,
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE>"
            "<NBDEVOIRS>0</NBDEVOIRS><NBABSENCES>0</NBABSENCES><NBNOTES>0</NBNOTES><NBAPPREC>0</NBAPPREC>"
            "<NBPROF>119</NBPROF><NBCLASSE>0</NBCLASSE><NBELEVE>3</NBELEVE><NBDOCJOINT>0</NBDOCJOINT>"
            "<NBMATIERE>0</NBMATIERE><NBGROUPE>0</NBGROUPE><NBANCIENELEVE>1</NBANCIENELEVE>"
            "<NBSANCTION>0</NBSANCTION><NBRETARD>0</NBRETARD><NBSUIVI>0</NBSUIVI><NBPUNITION>0</NBPUNITION>"
            "<NBCAHIERTEXTE>0</NBCAHIERTEXTE><DATECONSTRUCTION>2011-07-04T09:30:00</DATECONSTRUCTION>"
            "</CARTEIDENTITE>");
}

TEST(BaseIdentityCard, ACardReadBackGivesItsCountsAndADateOfZero) {
  auto base = model::queries::TBaseXiVlq::Creer(0);
  AjouterProfesseurs(*base, 5);
  AjouterEleve(*base, u"E", false);
  TVlqCarteIdentiteBase ecrite;
  const String texte = ecrite.EcrireXML(*base);
  TCarteNumerotee lue;
  lue.ChargerLaCarteIdentite(texte);
  for (size_t i = 0; i < TVlqCarteIdentite::kNombreComptes; ++i)
    EXPECT_EQ(lue.Compte(i), ecrite.Compte(i)) << platform::Utf16VersUtf8(TVlqCarteIdentite::NomsComptes()[i]);
  EXPECT_EQ(lue.NbProfesseurs(), 4u);
  EXPECT_EQ(lue.DateConstruction(), 0.0);
}

TEST(BaseIdentityCard, ATextThatCannotBeReadOrHasAnotherRootChangesNothing) {
  for (const String& texte : {String(u"pas du xml <"), Carte("<NBPROF>7</NBPROF>", "AUTRE"),
                              Carte("<NBPROF>7</NBPROF>", "carteidentite"), String()}) {
    TCarteNumerotee c;
    c.ChargerLaCarteIdentite(texte);
    for (size_t i = 0; i < TVlqCarteIdentite::kNombreComptes; ++i) EXPECT_EQ(c.Compte(i), i + 1);
    EXPECT_EQ(c.DateConstruction(), 42.5);
  }
}

TEST(BaseIdentityCard, ACountThatIsNotAnIntegerStopsTheReadingThere) {
  TCarteNumerotee c;
  c.ChargerLaCarteIdentite(Carte("<NBDEVOIRS>10</NBDEVOIRS><NBABSENCES> 20 </NBABSENCES><NBNOTES>abc</NBNOTES>"
                                 "<NBAPPREC>40</NBAPPREC><NBPROF>50</NBPROF>"));
  EXPECT_EQ(c.NbDevoirs(), 10u);
  EXPECT_EQ(c.NbAbsences(), 20u);
  for (size_t i = kNbNotes; i < TVlqCarteIdentite::kNombreComptes; ++i) EXPECT_EQ(c.Compte(i), i + 1);
  EXPECT_EQ(c.DateConstruction(), 42.5);
}

// A count may hold one plus sign and blanks around it; anything else stops
// the reading at that count, which keeps its value.
TEST(BaseIdentityCard, ACountReadsWithOnePlusSignAndBlanksAround) {
  const struct {
    const char* Texte;
    Cardinal Attendu;
  } cas[] = {{"+7", 7}, {"\t+8\r\n", 8}, {" 9 ", 9}, {"++9", 2}, {"+", 2}, {"+ 9", 2}, {"9+", 2}, {" ", 2}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    TCarteNumerotee carte;
    carte.ChargerLaCarteIdentite(
        Carte(std::string("<NBDEVOIRS>5</NBDEVOIRS><NBABSENCES>") + c.Texte + "</NBABSENCES>"));
    EXPECT_EQ(carte.NbDevoirs(), 5u);
    EXPECT_EQ(carte.NbAbsences(), c.Attendu);
  }
}

TEST(BaseIdentityCard, AMissingCountReadsZeroAndTheOthersAreRead) {
  TCarteNumerotee c;
  c.ChargerLaCarteIdentite(Carte("<NBPROF>119</NBPROF><NBMATIERE>30</NBMATIERE><NBPUNITION>4294967295</NBPUNITION>"
                                 "<NBCAHIERTEXTE>-1</NBCAHIERTEXTE>"));
  EXPECT_EQ(c.NbSuivis(), 0u);
  EXPECT_EQ(c.Compte(kNbSuivi), 0u);
  EXPECT_EQ(c.Compte(kNbProf), 119u);
  EXPECT_EQ(c.Compte(kNbMatiere), 30u);
  EXPECT_EQ(c.NbPunitions(), 4294967295u);
  EXPECT_EQ(c.NbCahiersTextes(), 4294967295u);
  EXPECT_EQ(c.NbDevoirs(), 0u);
  EXPECT_EQ(c.DateConstruction(), 0.0);
}

TEST(BaseIdentityCard, NoDocumentTypeIsReadAndNoEntityExpanded) {
  TCarteNumerotee c;
  c.ChargerLaCarteIdentite(platform::Utf8VersUtf16(
      "<?xml version=\"1.0\"?><!DOCTYPE CARTEIDENTITE [<!ENTITY n \"77\">]>"
      "<CARTEIDENTITE><NBDEVOIRS>5</NBDEVOIRS><NBABSENCES>&n;</NBABSENCES></CARTEIDENTITE>"));
  EXPECT_EQ(c.NbDevoirs(), 5u);
  // The undeclared entity is no number: the reading stops at it.
  EXPECT_EQ(c.NbAbsences(), 2u);
}

}  // namespace formats::product::vlq_carte_identite_test
