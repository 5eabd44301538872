#include "model/queries/RequetesVisu_Coordonnees.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"
#include "model/queries/RequetesVisu_Departement.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "platform/Texte.h"

namespace model::queries::requetes_visu_coordonnees_test {
namespace {

namespace sh = model::shared;
using essai::Ligne;
using F = TypeFormatTelephone;

TEST(TelephoneDisplay, GroupsTenCharactersByPairs) {
  const struct {
    const char16_t* Stocke;
    const char16_t* Affiche;
  } cas[] = {
      {u"0123456789", u"01 23 45 67 89"},
      {u" 01234567 ", u"01 23 45 67 "},      // ten as stored, grouped once trimmed
      {u" 0123456789", u"0123456789"},       // eleven as stored: trimmed, ungrouped
      {u"01234", u"01 23 4  "},              // missing pairs keep their blanks
      {u"+33123456789", u"+33123456789"},    // longer: trimmed, ungrouped
      {u" +331234567 ", u"+331234567"},
      {u"   ", u""},
      {u"", u""},
  };
  for (const auto& c : cas) EXPECT_EQ(TelephoneGroupeParPaires(c.Stocke), c.Affiche) << platform::Utf16VersUtf8(c.Stocke);
}

class PlaceDisplay : public essai::TBaseVisu {
 protected:
  Cardinal Departement(const String& ACode) {
    return Ligne(Base->XiDepartement(), [&](sh::TypeDepartement& d) {
      d.Code = ACode;
      d.Libelle = u"Dép " + ACode;
    });
  }
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement) {
    return Ligne(Base->XiVille(), [&](sh::TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }
  Cardinal Contact(const String& AIndicatif, const String& ANumero) {
    return Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& c) {
      c.TelephoneFixe = u"0123456789";
      c.TelephonePortable = {AIndicatif, ANumero};
    });
  }
};

TEST_F(PlaceDisplay, MobileTelephoneInEachFormat) {
  TRequetesVisuCoordonnees& v = *Base->RequetesVisuCoordonnees();
  const Cardinal c = Contact(u" +33 ", u"0123456789");
  EXPECT_EQ(v.StrTelPortable(c, F::TFTP_Brute), u"0123456789");
  EXPECT_EQ(v.StrTelPortable(c, F::TFTP_Formatte), u"01 23 45 67 89");
  EXPECT_EQ(v.StrTelPortable(c, F::TFTP_FormatteAvecIndicatif), u"(+33) 01 23 45 67 89");
  EXPECT_EQ(v.StrTelPortable(Contact(u"", u"0123456789"), F::TFTP_FormatteAvecIndicatif), u"01 23 45 67 89");
  EXPECT_EQ(v.StrTelPortable(Contact(u"+33", u""), F::TFTP_FormatteAvecIndicatif), u"");
  EXPECT_EQ(v.StrTelPortable(c + 100, F::TFTP_Brute), u"");
  EXPECT_EQ(v.StrTelFixe(c, true), u"01 23 45 67 89");
  EXPECT_EQ(v.StrTelFixe(c, false), u"0123456789");
}

TEST_F(PlaceDisplay, DepartmentCodesShowWithoutTheirPaddingZero) {
  const Cardinal paris = Ville(u"Paris", Departement(u"075"));
  const Cardinal ajaccio = Ville(u"Ajaccio", Departement(u"2A"));
  const Cardinal pointe = Ville(u"Pointe-à-Pitre", Departement(u"971"));
  const Cardinal perdue = Ville(u"Nulle part", 0);
  TRequetesVisuVille& v = *Base->RequetesVisuVille();
  EXPECT_EQ(v.StrLibelleVilleEtCodeDepartement(paris), u"Paris (75)");
  EXPECT_EQ(v.StrLibelleVilleEtCodeDepartement(ajaccio), u"Ajaccio (2A)");
  EXPECT_EQ(v.StrLibelleVilleEtCodeDepartement(pointe), u"Pointe-à-Pitre (971)");
  EXPECT_EQ(v.StrLibelleVilleEtCodeDepartement(perdue), u"Nulle part");
  EXPECT_EQ(v.StrCodeDepartementDeVille(paris), u"075");
  EXPECT_EQ(v.StrCodeDepartementDeVille(perdue), u"");

  TListeTextesEtNumeros liste;
  v.RemplirListeVilles(liste, true, true);
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[0].Numero, 0u);  // "Aucune", translated (empty without a dictionary)
  EXPECT_EQ(liste[1], (TypeTexteEtNumero{u"Ajaccio (2A)", ajaccio}));
  EXPECT_EQ(liste[3], (TypeTexteEtNumero{u"Paris (75)", paris}));
  liste.clear();
  v.RemplirListeVilles(liste, false, false);
  EXPECT_EQ(liste.front(), (TypeTexteEtNumero{u"Ajaccio", ajaccio}));
}

TEST_F(PlaceDisplay, ContactFieldsReadTheContactsOwnDepartment) {
  const Cardinal d69 = Departement(u"069");
  const Cardinal lyon = Ville(u"Lyon", d69);
  const Cardinal c = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& r) { r.NumeroVille = lyon; });
  TRequetesVisuCoordonnees& v = *Base->RequetesVisuCoordonnees();
  EXPECT_EQ(v.StrVille(c), u"Lyon");
  EXPECT_EQ(v.StrDepartement(c), u"");  // the town's department is not consulted
  EXPECT_EQ(Base->RequetesVisuDepartement()->StrLibelle(d69), u"Dép 069");
}

TEST_F(PlaceDisplay, EstablishmentNames) {
  const Cardinal lyon = Ville(u"Lyon", Departement(u"069"));
  const auto etablissement = [&](const String& ANom, const String& ASigle, const String& ARNE, Cardinal AVille,
                                 Cardinal ADepartement) {
    const Cardinal contact = Ligne(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& r) {
      r.NumeroVille = AVille;
      r.NumeroDepartement = ADepartement;
    });
    return Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& e) {
      e.Nom = ANom;
      e.Sigle = ASigle;
      e.NumeroRNE = ARNE;
      e.NumeroCoordonnees = contact;
    });
  };
  const Cardinal complet = etablissement(u"Ampère", u"LGT", u"0690001A", lyon, 0);
  const Cardinal nu = etablissement(u"Sans lieu", u"", u"", 0, 0);
  TRequetesVisuEtablissement& v = *Base->RequetesVisuEtablissement();
  EXPECT_EQ(v.StrNomFormate(complet, true, true), u"0690001A - LGT Ampère - Lyon");
  EXPECT_EQ(v.StrNomFormate(complet, false, false), u"LGT Ampère");
  EXPECT_EQ(v.StrNomEtCodeDepartement(complet), u"Ampère (069)");
  EXPECT_EQ(v.StrDepartementNomEtVille(complet), u"069-Ampère (Lyon)");
  EXPECT_EQ(v.StrVilleEtDepartement(complet), u"Lyon(069)");
  EXPECT_EQ(v.StrVilleEtDepartement(nu), u"()");
  EXPECT_EQ(v.StrNomEtCodeDepartement(nu), u"Sans lieu");
  EXPECT_EQ(v.StrDepartementNomEtVille(nu), u"-Sans lieu");
  EXPECT_EQ(v.StrVilleEtDepartement(nu + 100), u"");
  EXPECT_EQ(v.StrNomFormate(nu + 100, true, true), u"");
}

}  // namespace
}  // namespace model::queries::requetes_visu_coordonnees_test
