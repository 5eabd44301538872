// The old enumeration table of this product before 10.0.0.0: its
// registration, its byte-exact layout and the rows of the current lists
// that replace its rows.
#include "formats/shared/NetTableQdr_Enumeration.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "model/shared/TableQdr_Profession.h"
#include "platform/Texte.h"

namespace formats::shared::enumeration_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TPersonnesEssai;
using essai::TSectionAncienne;
namespace mc = model::contracts;
namespace ms = model::shared;
using G = TypeGenreEnumerationAvant11_0_0;
using P = TypeProduitQuorvel;

// Professions made in the in-memory table; a test may make it raise.
class TServiceProfessionEssai : public core::TObjetInterfacable, public virtual mc::IServiceProfession {
 public:
  explicit TServiceProfessionEssai(ms::TXiProfession* ATable) : FTable(ATable) {}
  TRef<core::IResultat> CreerSurModele(const mc::TypeProfession&, Cardinal&) override { return {}; }
  TRef<core::IResultat> Creer(const String& ALibelleLong, const String& ACodeSconet, Cardinal& ANumeroCree) override {
    Appels.push_back(ALibelleLong + u"|" + ACodeSconet);
    if (Lever) throw std::runtime_error("refus");
    ms::TypeProfession p;
    p.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(p.Ident);
    p.LibelleLong = ALibelleLong;
    ANumeroCree = FTable->CreerArticle_Untyped(&p);
    return {};
  }
  TRef<core::IResultat> ModifierLibelleLong(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> ModifierLibelleCourt(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> ModifierCodeSconet(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  std::vector<String> Appels;
  bool Lever = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceProfession>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiProfession* FTable;
};

// Gives numbers from 100 and keeps the labels.
class TServiceLienParenteEssai : public core::TObjetInterfacable, public virtual mc::IServiceLienParente {
 public:
  void CreerSurModele(const mc::TypeLienParente&, Cardinal&) override {}
  void Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override {
    Appels.push_back(ALibelleLong);
    ANumeroCree = 100 + static_cast<Cardinal>(Appels.size());
  }
  void ModifierLibelleLong(Cardinal, const String&) override {}
  void ModifierLibelleCourt(Cardinal, const String&) override {}
  void ModifierCodeSconet(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  std::vector<String> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceLienParente>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceStatutEleveEssai : public core::TObjetInterfacable, public virtual mc::IServiceStatutEleve {
 public:
  TRef<core::IResultat> CreerSurModele(const mc::TypeStatutEleve&, Cardinal&) override { return {}; }
  TRef<core::IResultat> Creer(const String& ALibelleLong, Cardinal& ANumeroCree) override {
    Appels.push_back(ALibelleLong);
    ANumeroCree = 200 + static_cast<Cardinal>(Appels.size());
    return {};
  }
  TRef<core::IResultat> ModifierLibelleLong(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> ModifierLibelleCourt(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> ModifierCodeSconet(Cardinal, const String&) override { return {}; }
  TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  std::vector<String> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceStatutEleve>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEnregistrementAncien Enumeration(Cardinal AIdent, const String& ALibelle, G AGenre) {
  return TEnregistrementAncien(44).Cardinal32(0, AIdent).Ansi(4, 36, ALibelle).Octet(40, static_cast<uint8_t>(AGenre));
}

class OldEnumerations : public ::testing::Test {
 protected:
  OldEnumerations() {
    Professions = core::CreerRef<TServiceProfessionEssai>(E.Base.Professions);
    Liens = core::CreerRef<TServiceLienParenteEssai>();
    Statuts = core::CreerRef<TServiceStatutEleveEssai>();
    E.Base.Recenser<mc::IServiceProfession>(Professions);
    E.Base.Recenser<mc::IServiceLienParente>(Liens);
    E.Base.Recenser<mc::IServiceStatutEleve>(Statuts);
  }
  void TearDown() override { TContexteEnumerationsAnciennes::Courant().Reinitialiser(); }
  void Lire() {
    TSectionAncienne s(E.Table(u"ENUMERATION")->GetInfosArticle());
    s.Ajouter(Enumeration(1, u"Agriculteur", G::Profession)).Trou(44);
    s.Ajouter(Enumeration(2, u"Artisan", G::Profession));
    s.Ajouter(Enumeration(3, u"Tante", G::LienDeParente));
    s.Ajouter(Enumeration(4, u"Externe", G::RegimeEleve));
    s.Ajouter(Enumeration(5, u"Redoublant", G::StatutEleve));
    ASSERT_EQ(E.Lire(u"ENUMERATION", s.Octets(5)), u"");
  }
  Cardinal Nouveau(Cardinal AIdent) {
    return TNetEnumerationVLQAvant11_0_0::GetNouveauNumeroDeLEnumerationDIdent(&E.Base, AIdent);
  }
  TPersonnesEssai E{P::Tzq_VELMARE, TypeVersion(9)};
  TRef<TServiceProfessionEssai> Professions;
  TRef<TServiceLienParenteEssai> Liens;
  TRef<TServiceStatutEleveEssai> Statuts;
};

TEST_F(OldEnumerations, RegisteredOnlyForThisProductBefore10) {
  EXPECT_EQ(TailleBrute<TypeNetEnumerationVLQAvant11_0_0>(), 44);
  const auto attente = PositionsEnAttenteQdr();
  EXPECT_EQ(std::count(attente.begin(), attente.end(), String(u"ENUMERATION")), 0);
  ASSERT_NE(dynamic_cast<TNetEnumerationVLQAvant11_0_0*>(E.Table(u"ENUMERATION")), nullptr);
  EXPECT_NE(E.Base.GetTable<TXiEnumerationVlqAvant11_0_0>(), nullptr);
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(10, 5)},
                                         std::pair{P::Tzq_VELMARE, TypeVersion(10, 0, 0, 0)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(9)}}) {
    TPersonnesEssai e(produit, version);
    EXPECT_EQ(e.Table(u"ENUMERATION"), nullptr) << platform::U8(version.VersChaine());
    EXPECT_EQ(e.Base.GetTable<TXiEnumerationVlqAvant11_0_0>(), nullptr);
    EXPECT_EQ(TNetEnumerationVLQAvant11_0_0::GetNouveauNumeroDeLEnumerationDIdent(&e.Base, 1), 0u);
  }
}

TEST_F(OldEnumerations, RowsReadFromTheirBytes) {
  Lire();
  auto* t = E.Base.GetTable<TXiEnumerationVlqAvant11_0_0>();
  ASSERT_EQ(t->NombreArticles(), 5);
  const auto* lien = t->Lire(t->IdentEnNumero(3));
  ASSERT_NE(lien, nullptr);
  EXPECT_EQ(lien->Libelle.VersChaine(), u"Tante");
  EXPECT_EQ(lien->Genre, G::LienDeParente);
}

TEST_F(OldEnumerations, AProfessionIsMadeOnceThenAnsweredFromTheCache) {
  Lire();
  const Cardinal agriculteur = Nouveau(1);
  ASSERT_NE(agriculteur, 0u);
  EXPECT_EQ(E.Base.Professions->Lire(agriculteur)->LibelleLong.VersChaine(), u"Agriculteur");
  EXPECT_EQ(Nouveau(1), agriculteur);
  const Cardinal artisan = Nouveau(2);
  EXPECT_NE(artisan, agriculteur);
  EXPECT_EQ(Professions->Appels, (std::vector<String>{u"Agriculteur|", u"Artisan|"}));
  // Each kind through its own list's service.
  EXPECT_EQ(Nouveau(3), 101u);
  EXPECT_EQ(Nouveau(5), 201u);
  EXPECT_EQ(Nouveau(3), 101u);
  EXPECT_EQ(Liens->Appels, std::vector<String>{u"Tante"});
  EXPECT_EQ(Statuts->Appels, std::vector<String>{u"Redoublant"});
}

TEST_F(OldEnumerations, RegimesUnknownIdentsAndFailuresGiveZero) {
  Lire();
  EXPECT_EQ(Nouveau(4), 0u);  // student regimes are not carried over
  EXPECT_EQ(Nouveau(99), 0u);
  EXPECT_EQ(Nouveau(0), 0u);
  Professions->Lever = true;
  EXPECT_EQ(Nouveau(1), 0u);
  EXPECT_TRUE(TContexteEnumerationsAnciennes::Courant().Cache(G::Profession).empty());
  Professions->Lever = false;
  EXPECT_NE(Nouveau(1), 0u);
  EXPECT_EQ(Professions->Appels.size(), 2u);
  EXPECT_EQ(E.Base.Professions->NombreArticles(), 1);
}

TEST_F(OldEnumerations, EachRegistrationEmptiesTheCaches) {
  Lire();
  ASSERT_NE(Nouveau(1), 0u);
  ASSERT_NE(Nouveau(3), 0u);
  TPersonnesEssai autre(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17));
  for (G g : {G::Profession, G::LienDeParente, G::StatutEleve})
    EXPECT_TRUE(TContexteEnumerationsAnciennes::Courant().Cache(g).empty());
}

}  // namespace
}  // namespace formats::shared::enumeration_test
