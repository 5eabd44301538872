// The older geography layouts read from byte-exact fixtures, the department
// resolution of the old towns and the converter of town and department texts.
#include <gtest/gtest.h>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "platform/Texte.h"

namespace formats::shared::ville_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TPersonnesEssai;
namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

// Departments made in the in-memory table, as the real service does; a
// test may make it raise.
class TServiceDepartementEssai : public core::TObjetInterfacable, public virtual mc::IServiceDepartement {
 public:
  explicit TServiceDepartementEssai(ms::TXiDepartement* ATable) : FTable(ATable) {}
  TRef<core::IResultat> CreerSurModele(const mc::TypeDepartement&, Cardinal&) override { return {}; }
  TRef<core::IResultat> Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) override {
    Appels.push_back(ACode + u"|" + ALibelle);
    if (Lever) throw std::runtime_error("service des départements indisponible");
    ms::TypeDepartement d;
    d.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(d.Ident);
    d.Code = ACode;
    ms::NormaliserCodeDepartement(d.Code);
    d.Libelle = ALibelle;
    ANumeroCree = FTable->CreerArticle_Untyped(&d);
    return {};
  }
  TRef<core::IResultat> Modifier(Cardinal, const mc::TypeDepartement&) override { return {}; }
  TRef<core::IResultat> ModifierCode(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<String> Appels;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceDepartement>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiDepartement* FTable;
};

class TServiceVilleEssai : public core::TObjetInterfacable, public virtual mc::IServiceVille {
 public:
  explicit TServiceVilleEssai(ms::TXiVille* ATable) : FTable(ATable) {}
  void CreerSurModele(const mc::TypeVille&, Cardinal&) override {}
  void Creer(const String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override {
    ms::TypeVille v;
    v.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(v.Ident);
    v.Libelle = ALibelle;
    v.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = FTable->CreerArticle_Untyped(&v);
    ++Creations;
  }
  void ModifierLibelle(Cardinal, const String&) override {}
  void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) override {
    ms::TypeVille v = *FTable->Lire(ANumeroVille);
    v.NumeroDepartement = ANumeroDepartement;
    FTable->ModifierCS(ANumeroVille, v);
    ++Modifications;
  }
  void ModifierCodeCommuneInsee(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  int Creations = 0, Modifications = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceVille>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiVille* FTable;
};

// A base of AProduit at AVersion with both services in its proxy list.
struct TGeographie : essai::TAvecSections<TPersonnesEssai> {
  TGeographie(P AProduit, const TypeVersion& AVersion) : TAvecSections(AProduit, AVersion) {
    ServiceDepartements = core::CreerRef<TServiceDepartementEssai>(Base.Departements);
    ServiceVilles = core::CreerRef<TServiceVilleEssai>(Base.Villes);
    Base.Recenser<mc::IServiceDepartement>(ServiceDepartements);
    Base.Recenser<mc::IServiceVille>(ServiceVilles);
  }
  Cardinal Departement(Cardinal AIdent, const String& ACode) {
    ms::TypeDepartement d;
    d.Ident = AIdent;
    d.Code = ACode;
    return Base.Creer(Base.Departements, d);
  }
  const ms::TypeDepartement* DepartementDIdent(Cardinal AIdent) { return Ligne(Base.Departements, AIdent); }
  const ms::TypeVille* VilleDIdent(Cardinal AIdent) { return Ligne(Base.Villes, AIdent); }
  String CodeDepartementDeVille(Cardinal AIdent) {
    const auto* v = VilleDIdent(AIdent);
    return v ? Base.Departements->StrCodeDepartement(v->NumeroDepartement) : u"?";
  }
  TRef<TServiceDepartementEssai> ServiceDepartements;
  TRef<TServiceVilleEssai> ServiceVilles;
};

TEST(OldGeographyLayouts, RawSizesAndOffsetsFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetDepartementVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetDepartementVLQAvantMarvix>(),
                                  TailleBrute<TypeNetPaysZKTAvant1500>(), TailleBrute<TypeNetPaysVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetVilleZKTAvant1400>(), TailleBrute<TypeNetVilleZKTAvant1500>(),
                                  TailleBrute<TypeNetVilleZKTAvantMarvix>()}),
            (std::vector<Integer>{40, 72, 72, 72, 36, 48, 86}));
}

TEST(OldGeographyLayouts, DepartmentsOfThisProductBefore11AreRawWithHolesAndCutNames) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(10, 9));
  ASSERT_FALSE(e.Table(u"DEPARTEMENT")->GetInfosArticle().ChampsContigus);
  const auto d = [](Cardinal AIdent, const char16_t* ANumero, const String& ALibelle) {
    return TEnregistrementAncien(40).Cardinal32(0, AIdent).Ansi(4, 3, ANumero).Ansi(7, 33, ALibelle);
  };
  const String long32 = u"Département aux trente-deux cara";
  ASSERT_EQ(long32.size(), 32u);
  auto s = e.Section(u"DEPARTEMENT");
  s.Ajouter(d(1, u"5", long32)).Trou(40).Ajouter(d(2, u"", u"Nord")).Ajouter(d(3, u"2A", u"Corse-du-Sud"));
  ASSERT_EQ(e.Lire(u"DEPARTEMENT", s.Octets(3)), u"");
  EXPECT_EQ(e.Base.Departements->NombreArticles(), 3);
  EXPECT_EQ(e.DepartementDIdent(1)->Code.VersChaine(), u"005");
  EXPECT_EQ(e.DepartementDIdent(1)->Libelle.VersChaine(), long32.substr(0, 30));
  EXPECT_EQ(e.DepartementDIdent(2)->Code.VersChaine(), u"000");
  EXPECT_EQ(e.DepartementDIdent(2)->Libelle.VersChaine(), u"Nord");
  EXPECT_EQ(e.DepartementDIdent(3)->Code.VersChaine(), u"02A");
}

TEST(OldGeographyLayouts, DepartmentsOfThisProductAt11_5ReadTheirNumberAsACode) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(11, 5));
  const auto d = [](Cardinal AIdent, const char16_t* ANumero, const char16_t* ALibelle) {
    return TEnregistrementAncien(72).Cardinal32(0, AIdent).ChaineCourte(4, 2, ANumero).ChaineCourte(10, 30, ALibelle);
  };
  auto s = e.Section(u"DEPARTEMENT");
  s.Ajouter(d(4, u"5", u"Hautes-Alpes")).Ajouter(d(5, u"", u"Sans numéro")).Ajouter(d(6, u"75", u"Paris"));
  ASSERT_EQ(e.Lire(u"DEPARTEMENT", s.Octets(6)), u"");
  EXPECT_EQ(e.DepartementDIdent(4)->Code.VersChaine(), u"005");
  EXPECT_EQ(e.DepartementDIdent(4)->Libelle.VersChaine(), u"Hautes-Alpes");
  EXPECT_EQ(e.DepartementDIdent(5)->Code.VersChaine(), u"000");
  EXPECT_EQ(e.DepartementDIdent(6)->Code.VersChaine(), u"075");
}

TEST(OldGeographyLayouts, AnAnsiLengthAboveItsFieldIsRefusedAsDamagedData) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(10, 9));
  auto s = e.Section(u"DEPARTEMENT");
  s.Ajouter(TEnregistrementAncien(40).Cardinal32(0, 1).Ansi(4, 3, u"1").Ansi(7, 33, u"Ain", 200));
  s.Ajouter(TEnregistrementAncien(40).Cardinal32(0, 2).Ansi(4, 3, u"2").Ansi(7, 33, u"Aisne"));
  const String erreur = e.Lire(u"DEPARTEMENT", s.Octets(2));
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"200")) << platform::U8(erreur);
  EXPECT_EQ(e.DepartementDIdent(1), nullptr);
  ASSERT_NE(e.DepartementDIdent(2), nullptr);
  EXPECT_EQ(e.DepartementDIdent(2)->Libelle.VersChaine(), u"Aisne");
}

TEST(OldGeographyLayouts, OldCountriesOfBothProductsCutTheirNationality) {
  const String nationalite32 = u"Nationalité de trente-deux carac";
  ASSERT_EQ(nationalite32.size(), 32u);
  for (const auto& [produit, version] : {std::pair{P::Tzq_ZKT, TypeVersion(14, 0, 98, 0)},
                                         std::pair{P::Tzq_VELMARE, TypeVersion(10, 9)}}) {
    SCOPED_TRACE(platform::U8(version.VersChaine()));
    TGeographie e(produit, version);
    auto s = e.Section(u"PAYS");
    s.Ajouter(TEnregistrementAncien(72).Cardinal32(0, 8).Ansi(4, 4, u"fr ").Ansi(8, 31, u"France").Ansi(39, 33, nationalite32));
    ASSERT_EQ(e.Lire(u"PAYS", s.Octets(8)), u"");
    const auto* p = e.Base.Pays->Lire(e.Base.Pays->IdentEnNumero(8));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Code.VersChaine(), u"fr ");
    EXPECT_EQ(p->Nom.VersChaine(), u"France");
    EXPECT_EQ(p->Nationalite.VersChaine(), nationalite32.substr(0, 30));
  }
}

TEST(OldGeographyLayouts, OldCountriesOfThisProductFillNothingOnADeletion) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(10, 9));
  auto* t = dynamic_cast<TNetPaysVLQAvant11_0_0*>(e.Table(u"PAYS"));
  ASSERT_NE(t, nullptr);
  TypeNetPaysVLQAvant11_0_0 n;
  n.Ident = 9;
  n.Nom = u"Belgique";
  TypePays x;
  x.Ident = 3;
  x.Nom = u"Gardé";
  EXPECT_EQ(t->DeserialiserArticle(n, x, TypeNetCommande::S), nullptr);
  EXPECT_EQ(x.Ident, 3u);
  EXPECT_EQ(x.Nom.VersChaine(), u"Gardé");
  EXPECT_EQ(t->DeserialiserArticle(n, x, TypeNetCommande::M), nullptr);
  EXPECT_EQ(x.Nom.VersChaine(), u"Belgique");
}

TEST(OldGeographyLayouts, TimetablingTownsBefore14HaveNoDepartmentNorMunicipalityCode) {
  TGeographie e(P::Tzq_ZKT, TypeVersion(13, 9));
  auto s = e.Section(u"VILLE");
  s.Ajouter(TEnregistrementAncien(36).Cardinal32(0, 2).Ansi(4, 32, u"Besançon")).Trou(36);
  s.Ajouter(TEnregistrementAncien(36).Cardinal32(0, 3).Ansi(4, 32, u"Dole"));
  ASSERT_EQ(e.Lire(u"VILLE", s.Octets(3)), u"");
  ASSERT_EQ(e.Base.Villes->NombreArticles(), 2);
  for (Cardinal ident : {2u, 3u}) {
    const auto* v = e.VilleDIdent(ident);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->NumeroDepartement, 0u);
    EXPECT_EQ(v->CodeCommuneInsee, u"");
  }
  EXPECT_EQ(e.VilleDIdent(2)->Libelle, u"Besançon");
  EXPECT_TRUE(e.ServiceDepartements->Appels.empty());
}

// A town of the 48-byte layout.
TEnregistrementAncien Ville1500(Cardinal AIdent, const char16_t* ALibelle, const char16_t* ACode, const char16_t* AInsee) {
  return TEnregistrementAncien(48).Cardinal32(0, AIdent).Ansi(4, 31, ALibelle).Ansi(35, 4, ACode).Ansi(39, 9, AInsee);
}

TEST(OldGeographyLayouts, TimetablingTownsAt14MakeTheMissingDepartmentOnceAndReuseIt) {
  TGeographie e(P::Tzq_ZKT, TypeVersion(14));
  const Cardinal rhone = e.Departement(1, u"069");
  auto s = e.Section(u"VILLE");
  s.Ajouter(Ville1500(10, u"Paris", u"75", u"75056")).Ajouter(Ville1500(11, u"Paris 13e", u"075", u"75113"));
  s.Trou(48).Ajouter(Ville1500(12, u"Créteil", u"75", u"94028")).Ajouter(Ville1500(13, u"Lyon", u"69", u"69123"));
  s.Ajouter(Ville1500(14, u"Nulle part", u"", u""));
  ASSERT_EQ(e.Lire(u"VILLE", s.Octets(14)), u"");
  EXPECT_EQ(e.ServiceDepartements->Appels, std::vector<String>{u"075|75"});
  const Cardinal paris = e.VilleDIdent(10)->NumeroDepartement;
  ASSERT_NE(paris, 0u);
  EXPECT_EQ(e.Base.Departements->StrCodeDepartement(paris), u"075");
  EXPECT_EQ(e.VilleDIdent(11)->NumeroDepartement, paris);
  EXPECT_EQ(e.VilleDIdent(12)->NumeroDepartement, paris);
  EXPECT_EQ(e.VilleDIdent(13)->NumeroDepartement, rhone);
  EXPECT_EQ(e.VilleDIdent(14)->NumeroDepartement, 0u);
  EXPECT_EQ(e.VilleDIdent(12)->Libelle, u"Créteil");
  EXPECT_EQ(e.VilleDIdent(12)->CodeCommuneInsee, u"94028");
}

TEST(OldGeographyLayouts, ARaisingDepartmentServiceKeepsTheTownWithoutDepartment) {
  TGeographie e(P::Tzq_ZKT, TypeVersion(14));
  e.ServiceDepartements->Lever = true;
  auto s = e.Section(u"VILLE");
  s.Ajouter(Ville1500(10, u"Paris", u"75", u"75056")).Ajouter(Ville1500(11, u"Albi", u"", u"81004"));
  const String erreur = e.Lire(u"VILLE", s.Octets(11));
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"service des départements indisponible")) << platform::U8(erreur);
  ASSERT_NE(e.VilleDIdent(10), nullptr);
  EXPECT_EQ(e.VilleDIdent(10)->NumeroDepartement, 0u);
  EXPECT_EQ(e.VilleDIdent(10)->CodeCommuneInsee, u"75056");
  ASSERT_NE(e.VilleDIdent(11), nullptr);
  EXPECT_EQ(e.Base.Departements->NombreArticles(), 0);
}

TEST(OldGeographyLayouts, ATownCodeOfADamagedLengthIsRefusedEvenAfterTheSameBytesWereFound) {
  TGeographie e(P::Tzq_ZKT, TypeVersion(14));
  const Cardinal paris = e.Departement(1, u"075");
  auto s = e.Section(u"VILLE");
  s.Ajouter(Ville1500(10, u"Paris", u"75", u"75056"));
  s.Ajouter(TEnregistrementAncien(48).Cardinal32(0, 11).Ansi(4, 31, u"Orly").Ansi(35, 4, u"75", 200).Ansi(39, 9, u""));
  s.Ajouter(Ville1500(12, u"Vincennes", u"75", u""));
  const String erreur = e.Lire(u"VILLE", s.Octets(12));
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"200")) << platform::U8(erreur);
  EXPECT_EQ(e.VilleDIdent(11), nullptr);
  EXPECT_EQ(e.VilleDIdent(10)->NumeroDepartement, paris);
  EXPECT_EQ(e.VilleDIdent(12)->NumeroDepartement, paris);
  EXPECT_TRUE(e.ServiceDepartements->Appels.empty());
}

TEST(OldGeographyLayouts, TimetablingTownsOf15ReadTheirShortStringsFieldByField) {
  TGeographie e(P::Tzq_ZKT, TypeVersion(15, 0, 50, 0));
  ASSERT_TRUE(e.Table(u"VILLE")->GetInfosArticle().ChampsContigus);
  const Cardinal corse = e.Departement(1, u"2A");
  const auto v = [](Cardinal AIdent, const char16_t* ALibelle, const char16_t* ACode, const char16_t* AInsee) {
    return TEnregistrementAncien(86).Cardinal32(0, AIdent).ChaineCourte(4, 30, ALibelle).ChaineCourte(66, 3, ACode)
        .ChaineCourte(74, 5, AInsee);
  };
  auto s = e.Section(u"VILLE");
  s.Ajouter(v(20, u"Ajaccio", u"2a", u"2A004")).Ajouter(v(21, u"Brest", u"29", u"29019"));
  ASSERT_EQ(e.Lire(u"VILLE", s.Octets(21)), u"");
  EXPECT_EQ(e.VilleDIdent(20)->NumeroDepartement, corse);
  EXPECT_EQ(e.VilleDIdent(20)->CodeCommuneInsee, u"2A004");
  EXPECT_EQ(e.CodeDepartementDeVille(21), u"029");
  EXPECT_EQ(e.ServiceDepartements->Appels, std::vector<String>{u"029|29"});
}

TEST(TownDepartmentConverter, PlaceTextsAreSplitAtTheirParentheses) {
  struct Cas {
    const char16_t* lieu;
    bool ville;
    const char16_t *nom, *code;
  };
  const Cas cas[] = {{u"Lyon (69)", true, u"Lyon", u"69"},
                     {u"  Lyon  ", true, u"Lyon", u""},
                     {u"(69)", false, u"", u"69"},
                     {u"Saint-Denis (974", true, u"Saint-Denis", u""},
                     {u"Metz )57(", true, u"Metz )57", u""},  // the code would end before it starts
                     {u"", false, u"", u""}};
  for (const Cas& c : cas) {
    String nom = u"x", code = u"x";
    EXPECT_EQ(DecouperLieu(c.lieu, nom, code), c.ville) << platform::U8(c.lieu);
    EXPECT_EQ(nom, c.nom) << platform::U8(c.lieu);
    EXPECT_EQ(code, c.code) << platform::U8(c.lieu);
  }
}

TEST(TownDepartmentConverter, PlacesGiveTownsAndDepartmentsFoundOrMade) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(11, 5));
  TConvertisseurVilleDepartement convertisseur(&e.Base);
  Cardinal d = 9, v = 9;
  convertisseur.ConvertirDepuisLieu(u"Lyon (69)", d, v);
  ASSERT_NE(d, 0u);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(e.Base.Departements->StrCodeDepartement(d), u"069");
  EXPECT_EQ(e.Base.Villes->Lire(v)->Libelle, u"Lyon");
  EXPECT_EQ(e.Base.Villes->Lire(v)->NumeroDepartement, d);
  // Found again, nothing more made.
  Cardinal d2 = 0, v2 = 0;
  convertisseur.ConvertirDepuisLieu(u"Lyon (069)", d2, v2);
  EXPECT_EQ(std::pair(d2, v2), std::pair(d, v));
  EXPECT_EQ(e.ServiceVilles->Creations, 1);
  // Without department: another town of that name, without department.
  convertisseur.ConvertirDepuisLieu(u"Lyon", d2, v2);
  EXPECT_EQ(d2, 0u);
  EXPECT_NE(v2, v);
  EXPECT_EQ(e.Base.Villes->Lire(v2)->NumeroDepartement, 0u);
  convertisseur.ConvertirDepuisLieu(u"(69)", d2, v2);
  EXPECT_EQ(std::pair(d2, v2), std::pair(0u, 0u));
  convertisseur.ConvertirDepuisLieu(u"Saint-Denis (974", d2, v2);
  EXPECT_EQ(d2, 0u);
  EXPECT_EQ(e.Base.Villes->Lire(v2)->Libelle, u"Saint-Denis");
}

TEST(TownDepartmentConverter, ATownFirstMetWithoutDepartmentTakesTheOneGiven) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(11, 5));
  ms::TypeVille lyon;
  lyon.Ident = 5;
  lyon.Libelle = u"Lyon";
  const Cardinal v0 = e.Base.Creer(e.Base.Villes, lyon);
  TConvertisseurVilleDepartement convertisseur(&e.Base);
  Cardinal d = 0, v = 0;
  convertisseur.ConvertirDepuisLibelles(u"", u"Lyon", d, v);
  EXPECT_EQ(std::pair(d, v), std::pair(0u, v0));
  EXPECT_EQ(e.ServiceVilles->Modifications, 0);
  convertisseur.ConvertirDepuisLibelles(u"69", u"Lyon", d, v);
  EXPECT_EQ(v, v0);
  EXPECT_EQ(e.Base.Departements->StrCodeDepartement(d), u"069");
  EXPECT_EQ(e.Base.Villes->Lire(v0)->NumeroDepartement, d);
  EXPECT_EQ(e.ServiceDepartements->Appels, std::vector<String>{u"069|"});
}

TEST(TownDepartmentConverter, AFailingServiceIsSwallowed) {
  TGeographie e(P::Tzq_VELMARE, TypeVersion(11, 5));
  e.ServiceDepartements->Lever = true;
  TConvertisseurVilleDepartement convertisseur(&e.Base);
  Cardinal d = 9, v = 9;
  EXPECT_NO_THROW(convertisseur.ConvertirDepuisLieu(u"Lyon (69)", d, v));
  EXPECT_EQ(d, 0u);
  ASSERT_NE(v, 0u);
  EXPECT_EQ(e.Base.Villes->Lire(v)->NumeroDepartement, 0u);
}

TEST(TownDepartmentConverter, RegisteredOnceAndOnlyInAConvertedBase) {
  TGeographie ancienne(P::Tzq_ZKT, TypeVersion(14));
  auto* villes = ancienne.Table(u"VILLE");
  // The guardians' table registered it with the base's tables.
  TConvertisseurVilleDepartement* c = ConvertisseurVilleDepartement(villes);
  ASSERT_NE(c, nullptr);
  EnregistrerConvertisseurVilleDepartement(villes);
  EXPECT_EQ(ConvertisseurVilleDepartement(villes), c);
  EnregistrerConvertisseurVilleDepartement(ancienne.Table(u"DEPARTEMENT"));
  EXPECT_EQ(ConvertisseurVilleDepartement(ancienne.Table(u"DEPARTEMENT")), c);
  TGeographie courante(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  EnregistrerConvertisseurVilleDepartement(courante.Table(u"VILLE"));
  EXPECT_EQ(ConvertisseurVilleDepartement(courante.Table(u"VILLE")), nullptr);
}

}  // namespace
}  // namespace formats::shared::ville_anciens_test
