#include "formats/shared/NetTableQdr_Coordonnees.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/shared/EssaiPersonnes_test.h"

namespace formats::shared::net_table_qdr_coordonnees_test {
namespace {

using essai::TPersonnesEssai;
namespace ms = model::shared;

std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string r;
  for (uint8_t o : AOctets) r += {kChiffres[o >> 4], kChiffres[o & 15]};
  return r;
}

// A base holding town 21, department 22 and country 23, the rows a contact names.
void AjouterLieux(TPersonnesEssai& AEssai) {
  auto& b = AEssai.Base;
  ms::TypeDepartement d;
  d.Ident = 22;
  const Cardinal departement = b.Creer(b.Departements, d);
  ms::TypeVille v;
  v.Ident = 21;
  v.Libelle = u"Albi";
  v.NumeroDepartement = departement;
  b.Creer(b.Villes, v);
  ms::TypePays p;
  p.Ident = 23;
  b.Creer(b.Pays, p);
}

// Every field of a contact row, each of its own value, stored field by field
// with its marker as these bytes, and read back into the same row.
TEST(ContactRows, AContactIsStoredAsTheseBytesAndReadsBackWhole) {
  TPersonnesEssai ecrit;
  AjouterLieux(ecrit);
  auto& b = ecrit.Base;
  ms::TypeCoordonnees c;
  c.Ident = 9;
  c.Adresse1 = u"1 rue A";
  c.Adresse2 = u"B";
  c.Adresse3 = u"";
  c.Adresse4 = u"Cé";
  c.CodePostal = u"81000";
  c.NumeroVille = b.Villes->IdentEnNumero(21);
  c.NumeroDepartement = b.Departements->IdentEnNumero(22);
  c.NumeroPays = b.Pays->IdentEnNumero(23);
  c.AdressePrivee = true;
  c.TelephoneFixe = u"05";
  c.TelephonePortable.Indicatif = u"+33";
  c.TelephonePortable.Numero = u"06";
  c.SMSAutorise = false;
  c.AutreTelephone = u"07";
  c.EMail = u"a@b.fr";
  c.EMailAutorise = true;
  c.CourrierPapierAutorise = true;
  c.SiteInternet = u"w";
  b.Creer(b.Coordonnees, c);
  const auto octets = ecrit.Ecrire(u"COORDONNEES");
  // the ident counter, the row count, the row marker, Ident 9, the four
  // address lines, the postcode, the idents 21, 22 and 23, the private flag,
  // the landline, the mobile's prefix and number, the text-message flag, the
  // other phone, the address, the two flags and the web site
  EXPECT_EQ(EnHexa(octets),
            "09000000010000004172546909000000"
            "0700000031207275652041"
            "0100000042"
            "00000000"
            "0300000043c3a9"
            "050000003831303030"
            "150000001600000017000000"
            "01"
            "020000003035"
            "030000002b3333"
            "020000003036"
            "00"
            "020000003037"
            "060000006140622e6672"
            "0101"
            "0100000077");

  TPersonnesEssai lu;
  AjouterLieux(lu);
  ASSERT_EQ(lu.Lire(u"COORDONNEES", octets), u"");
  const ms::TypeCoordonnees* l = lu.Base.Coordonnees->Lire(lu.Base.Coordonnees->IdentEnNumero(9));
  ASSERT_NE(l, nullptr);
  ms::TypeCoordonnees attendu = c;
  attendu.NumeroVille = lu.Base.Villes->IdentEnNumero(21);
  attendu.NumeroDepartement = lu.Base.Departements->IdentEnNumero(22);
  attendu.NumeroPays = lu.Base.Pays->IdentEnNumero(23);
  EXPECT_EQ(*l, attendu);
  EXPECT_EQ(lu.Ecrire(u"COORDONNEES"), octets);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_coordonnees_test
